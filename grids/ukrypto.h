#pragma once
// Cryptogram (door 21). Three sums across and three down, in which every
// letter stands for a digit; the letters are shown as ten coloured symbols,
// given to the letters at random at every opening. Below the puzzle each
// symbol has a spin selector for the digit it stands for (0..9, or "A" for
// none); a symbol with a digit set is drawn as that digit. When the seven
// letters in use carry their digits and the three symbols of no letter are
// left at "A", the puzzle is solved.
//
// Keys: Tab goes from selector to selector, Up and Down step one. G reads
// the six sums aloud as they stand; the window's story holds them too, read
// by a screen reader when the window opens, after the label.
//
// Cryptogram (ukrypto_rules.h) holds the rules; paintCryptogram draws the
// cross; Tform10k is the window.
#include "grids/ukrypto_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QImage>
#include <QStringList>
#include <array>

namespace ui {
class SpinSelector;
}

// The fifteen pictures of the cryptogram: symbols 0..9 (drawn without their
// background), then "+", "-", "*", "=" and the colon for anything else
// (drawn opaque).
struct CryptogramPictures {
    std::array<QImage, Cryptogram::kLetters> symbols;
    std::array<QImage, 5> operators;
};

// The cell grid of the drawing, for a bitmap of the given size.
struct CryptogramGeometry {
    static constexpr int kCell = 36;
    int x0 = 0;
    int y0 = 0;
    static CryptogramGeometry forArea(const Cryptogram &g, int width, int height);
    int rowTop(int row) const;
};

// One character at the cell with top-left (a, b): a letter with a digit set
// as that digit, a letter without one as its symbol, an operator as its sign.
// digitOfLetter holds 0..9 or Cryptogram::kUnset per letter.
void drawSymbol(ui::Canvas &c, const Cryptogram &g, const std::array<int, Cryptogram::kLetters> &digitOfLetter,
                const CryptogramPictures &pictures, QChar ch, int a, int b);
void paintCryptogram(ui::Canvas &c, const Cryptogram &g, const std::array<int, Cryptogram::kLetters> &digitOfLetter,
                     const CryptogramPictures &pictures);

// What a screen reader reads of the cross: the three sums across ("Zeile 1")
// and the three down ("Spalte 1"), each symbol by its name ("Ring") or, with
// a digit set, as that digit, and the signs as words ("mal", "gleich").
QList<ui::AccessiblePart> cryptogramParts(const Cryptogram &g,
                                          const std::array<int, Cryptogram::kLetters> &digitOfLetter, int width,
                                          int height);

class Tform10k : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 21;

    Tform10k();

    void Rx2Change();
    void uebertragen();
    void Lx1Change(); // every selector's change: repaint and the win test
    void PB1Paint(ui::Canvas &c) const;
    void DrawSymbol(ui::Canvas &c, QChar ch, int a, int b) const;

    const Cryptogram &cryptogram() const { return cryptogram_; }
    static const QStringList &levelLines();

protected:
    void formActivate() override;

private:
    void setAllSelectorsUnset();
    // The window's story: the sums as they stand, read when it opens.
    void tellSums();
    std::array<int, Cryptogram::kLetters> valueOfPicture() const;
    std::array<int, Cryptogram::kLetters> digitOfLetter() const;

    Cryptogram cryptogram_;
    QStringList lb5;
    // The pictures the controls I0..I14 were given, as they came: the drawing
    // takes these rather than the controls' copies without a background, so
    // that a denser screen finds the pictures drawn for it.
    CryptogramPictures pictures_;
    ui::PaintBox *pb1_;
    std::array<ui::PictureBox *, 15> images_{};
    std::array<ui::SpinSelector *, Cryptogram::kLetters> selectors_{};
};
