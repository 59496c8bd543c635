#pragma once
// Door 23, "Tresor": the safe's code is nine digits, each of 1..9 once, tied
// together by four relations. "G - H = I / B" is a true division, so
// (G - H) * B = I, and the code is unique.
#include "riddles/riddlewindow.h"

class TForm9 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 23;
    TForm9();

    // The digits A to I of the one code that fits.
    static const QString &code();
    // The code as typed: no trimming, no conversion.
    static bool isAccepted(const QString &typed);
    void Button1Click();
};
