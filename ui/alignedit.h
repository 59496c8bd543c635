#pragma once
// TAlignEdit: a single-line field whose text stands centred, with the classic
// field's two looks: a sunken single border (the inner 2 px of the field) or
// no border at all. A pasted text keeps only its first line.
#include "ui/color.h"

#include <QLineEdit>

namespace ui {

class TAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Border { None, Single };

    explicit TAlignEdit(QWidget *parent = nullptr);

    void setBorder(Border border);
    Border border() const { return border_; }
    // The colour of the text and of the background.
    void setTextColor(TColor color);
    void setBackground(TColor color);
    // The classic tab stop: false leaves the field out of Tab and Shift+Tab,
    // while a click still gives it the focus.
    void setTabStop(bool stop);
    bool tabStop() const { return focusPolicy() == Qt::StrongFocus; }

    static constexpr int kBorderWidth = 2;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    Border border_ = Border::Single;
};

} // namespace ui
