#pragma once
// Door 11, "Geheimprogramm": Codiana hides every program she writes. Her
// newest one stands in the window written backwards, character by character;
// read forwards it finds a square root the way Newton did, and the player
// enters what it prints.
#include "riddles/riddlewindow.h"

class TForm6 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 11;
    TForm6();

    // The program as it stands in the window: one line of 111 characters.
    static const QString &hiddenProgram();
    // The result as typed.
    static bool isAccepted(const QStringList &entries);
    void B1Click();
};
