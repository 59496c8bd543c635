#pragma once
// The calendar window: 24 doors shuffled into six columns and four rows once
// per run. A door's button minimises the calendar, opens that door's puzzle
// modally and restores the calendar when the puzzle closes; a solved door
// carries a blue snowflake beside its number. F1 shows the calendar's help,
// Ctrl+Q closes it, which ends the program.
#include <QKeySequence>
#include <QWidget>
#include <array>
#include <functional>

class QDialog;
class QPushButton;
namespace ui {
class Canvas;
class PaintBox;
class PictureBox;
} // namespace ui

using WindowFactory = std::function<QDialog *()>;

class Tfadvent : public QWidget {
    Q_OBJECT
public:
    // `open` makes a door's window; the program passes createDoorWindow.
    explicit Tfadvent(std::function<QDialog *(int)> open);

    // Minimises the calendar, shows a new window modally, destroys it however
    // the modal loop ends, and restores the calendar.
    void ShowForm(const WindowFactory &make);
    void Button1Click(QPushButton *sender);
    void FormActivate();
    void PB3Paint(ui::Canvas &c) const;
    static void DrawDoorNumber(ui::Canvas &c, int x, int y, const QString &number);

    // Element k (1..24) is the door in grid cell k, counted row by row.
    std::array<int, 25> DoorOrder{};

    QPushButton *button(int door) const { return buttons_[std::size_t(door - 1)]; }
    ui::PaintBox *paintBox() const { return pb3_; }

protected:
    bool event(QEvent *e) override;
    // Arrow keys go from door to door as they stand in the grid; Enter opens.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void addKey(const QKeySequence &key, std::function<void()> handler);
    void nameDoors();
    void doorClosed();
    std::function<QDialog *(int)> open_;
    ui::PaintBox *pb3_;
    ui::PictureBox *image1_;
    std::array<QPushButton *, 24> buttons_{};
    bool activated_ = false;
    int openDoors_ = 0; // door windows shown and not yet closed
};
