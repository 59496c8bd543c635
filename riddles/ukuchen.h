#pragma once
// Door 3, "Honigkuchen": the honey-cake recipe is lost and the elves remember
// only how the weights relate. The player enters the grams of the six
// ingredients, each on the row of its name.
#include "riddles/riddlewindow.h"

class TForm5 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 3;
    TForm5();

    // The six entries, Weizenmehl to Orangeat, as typed.
    static bool isAccepted(const QStringList &entries);
    void B1Click();
};
