#pragma once
// Door 22, "Wunschbild": little Anja drew her wish, but only noise arrived.
// Looked at cross-eyed, the random dots show it in depth; the player names it.
#include "riddles/riddlewindow.h"

class TForm4 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 22;
    TForm4();

    // The wish as typed. Small letters a..z count as capitals; nothing else
    // is changed, so blanks or other letters make it wrong.
    static bool isAccepted(const QString &wish);
    void B1Click();
};
