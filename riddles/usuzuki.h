#pragma once
// Door 5, "Enkel des Weihnachtsmanns": the old riddle of three ages whose
// product is 36 and whose sum is a house number too ambiguous to tell, until
// the eldest child plays the piano. The ages may be typed in any order.
#include "riddles/riddlewindow.h"

class TForm1 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 5;
    TForm1();

    // The three ages as typed, Edit1 to Edit3.
    static bool isAccepted(const QStringList &entries);
    void Button1Click();
};
