// The layers point one way. Every source file's includes are read and each
// arrow is checked against the layer it leaves and the one it reaches:
//   base      app/ register, random generator, move history, door table, seams
//   ui        ui/, on base
//   pictures  resources/, on ui and base
//   puzzles   one folder each, on ui and base, never on another puzzle folder
//   top       app/ entry, calendar and door factory, on anything of the program
// Tests, benchmarks and scripts may include anything; the program includes none of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path root = KNOBEL_SOURCE_DIR;

const std::set<std::string> baseNames = {"doortable", "history", "random", "seams", "uergebnis"};
const std::set<std::string> puzzleFolders = {"grids", "moving", "riddles", "timed", "tools"};
const std::set<std::string> outsideFolders = {"tests", "bench", "scripts"};

// The layer of a file given relative to the root: "base", "ui", "pictures",
// "top", a puzzle folder's name, "outside" (tests and tools) or "" (no source).
std::string layerOf(const fs::path &relative)
{
    const std::string folder = relative.begin()->string();
    if (folder == "app")
        return baseNames.count(relative.stem().string()) ? "base" : "top";
    if (folder == "ui")
        return "ui";
    if (folder == "resources")
        return "pictures";
    if (puzzleFolders.count(folder))
        return folder;
    if (outsideFolders.count(folder))
        return "outside";
    return "";
}

bool allowed(const std::string &from, const std::string &to)
{
    if (from == "outside")
        return true;
    if (to == "outside")
        return false;
    if (from == "top")
        return true;
    if (from == to || to == "base")
        return true;
    if (to == "ui")
        return from != "base";
    return false;
}

struct Arrow {
    std::string from; // file, relative to the root
    std::string to;
};

// Every quoted include of the program's and the tests' files, resolved from the
// root or from the including file's folder; generated headers are passed over.
std::vector<Arrow> arrows()
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Arrow> found;
    for (const char *top : {"app", "ui", "resources", "grids", "moving", "riddles", "timed", "tools", "tests", "bench",
                            "scripts"}) {
        if (!fs::exists(root / top))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                fs::path target = root / m[1].str();
                if (!fs::exists(target))
                    target = entry.path().parent_path() / m[1].str();
                if (!fs::exists(target))
                    continue;
                found.push_back({fs::relative(entry.path(), root).string(),
                                 fs::relative(fs::weakly_canonical(target), root).string()});
            }
        }
    }
    return found;
}

TEST(Layers, EveryIncludePointsDownOrSideways)
{
    const auto all = arrows();
    ASSERT_GT(all.size(), 100u) << "the sources were not found under " << root;
    std::vector<std::string> wrong;
    for (const Arrow &a : all) {
        const std::string from = layerOf(a.from), to = layerOf(a.to);
        if (from.empty() || to.empty())
            continue;
        if (!allowed(from, to))
            wrong.push_back(a.from + " (" + from + ") -> " + a.to + " (" + to + ")");
    }
    std::string list;
    for (const auto &w : wrong)
        list += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << "includes against the layers:" << list;
}

// The base layer is built on QtCore only: no header of a widget or painting module.
TEST(Layers, TheBaseNeedsOnlyQtCore)
{
    static const std::regex qtOther(R"(^\s*#\s*include\s*<(QtGui|QtWidgets|QtTest)/)");
    static const std::regex qtClass(R"(^\s*#\s*include\s*<(Q(Widget|Application|GuiApplication|Painter|Image|Pixmap|Color|Font|MessageBox|KeyEvent)[A-Za-z]*)>)");
    for (const auto &entry : fs::directory_iterator(root / "app")) {
        const fs::path relative = fs::relative(entry.path(), root);
        if (layerOf(relative) != "base")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            EXPECT_FALSE(std::regex_search(line, qtOther) || std::regex_search(line, qtClass))
                << relative.string() << ": " << line;
    }
}

// The checks themselves: the arrows the layers forbid are seen as wrong.
TEST(Layers, TheRulesTellRightFromWrong)
{
    EXPECT_TRUE(allowed("ui", "base"));
    EXPECT_TRUE(allowed("grids", "ui"));
    EXPECT_TRUE(allowed("top", "moving"));
    EXPECT_FALSE(allowed("base", "ui"));
    EXPECT_FALSE(allowed("ui", "top"));
    EXPECT_FALSE(allowed("ui", "grids"));
    EXPECT_FALSE(allowed("grids", "top"));
    EXPECT_FALSE(allowed("grids", "moving"));
    EXPECT_FALSE(allowed("pictures", "riddles"));
    EXPECT_FALSE(allowed("top", "outside"));
    EXPECT_EQ(layerOf("app/doors.cpp"), "top");
    EXPECT_EQ(layerOf("app/ukalender2.h"), "top");
    EXPECT_EQ(layerOf("app/uergebnis.h"), "base");
}

} // namespace
