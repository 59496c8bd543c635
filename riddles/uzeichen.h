#pragma once
// Door 20, "Hausnummer": five house numbers written in numerals of other
// lands, each with a hint beside its field. The prime divisor of 10001 must
// be the one the picture shows, 137, not 73.
#include "riddles/riddlewindow.h"

class TForm10 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 20;
    TForm10();

    // The five house numbers as typed, top to bottom.
    static bool isAccepted(const QStringList &entries);
    void Button1Click();
};
