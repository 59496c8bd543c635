/*
 * Holds the captions in one constant table and looks them up by door number, handing out
 * references instead of copies.
 */
#include "app/doortable.h"

const std::array<DoorInfo, 24> &doorTable()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static const std::array<DoorInfo, 24> table = {{
        {1, "Geschenke", "Geschenke-Transportsystem"},
        {2, "Licht", "Geschenkelager"},
        {3, "Kuchen", "Honigkuchen"},
        {4, "Labyrinth", "Wichtel im Labyrinth"},
        {5, "Enkelkinder", "Enkel des Weihnachtsmanns"},
        {6, "Türme", "Turm von Hanoi"},
        {7, "Sudoku", "Mathematik-Sudoku"},
        {8, "Weisheit", "Weisheit"},
        {9, "Kugel", "Weihnachtsbaumkugel rollen"},
        {10, "Lager", "Kisten verschieben"},
        {11, "Geheimnis", "Geheimprogramm"},
        {12, "Pyramide", "Zahlenpyramide"},
        {13, "Farben", "Farbige Kreise"},
        {14, "Rudolph", "Rudolph, das kleine Rentier"},
        {15, "Puzzle", "Loyds Puzzle"},
        {16, "Stern", "Stern"},
        {17, "Lochkarte", "Lochkarte"},
        {18, "Computer", "Schaltung"},
        {19, "Zahlen", "Essen und Trinken"},
        {20, "Hausnummer", "Hausnummer"},
        {21, "Zahlenrätsel", "Kryptogramm"},
        {22, "Wunsch", "Wunschbild"},
        {23, "Tresor", "Tresor"},
        {24, "Weihnachten", "Weihnachts-Puzzle"},
    }};
    return table;
}

const DoorInfo &doorInfo(int door)
{
    // Static because the function returns a reference, which must outlive the call.
    static const DoorInfo none{0, QString(), QString()};
    if (door < 1 || door > 24)
        return none;
    // Door 1 is element 0 and door 24 element 23. Only the position counts, so the rows must stay
    // in door order.
    return doorTable()[std::size_t(door - 1)];
}
