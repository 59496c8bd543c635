#pragma once
// Door 16, "Stern": Max looks at a star from the side and sees a pentagram
// with all its diagonals. How many different triangles are in the figure?
#include "riddles/riddlewindow.h"

class TForm7 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 16;
    TForm7();

    // The number of triangles as typed.
    static bool isAccepted(const QStringList &entries);
    void Button1Click();
};
