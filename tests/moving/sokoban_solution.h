#pragma once
// A solution of the box-pushing level 51, one letter a move: u, d, l, r walk
// up, down, left, right; U, D, L, R push a box that way. 797 moves.
inline constexpr const char *kLevel51Solution =
    "RuRRDDDlddrUdrrrurrDLLrrrddLUruLullddRRurDululuurDrDulldlddrruUddddlUruuulldRlLLuuLuuuurrrurDlll"
    "ldddddrdrruruururDllluRddddllluuluuuurrrrDDDuuulllldddddrdLuuuuuurrrrdddrruLdllDDrrrUdlldDrrUdll"
    "uLdrrddlUruruLulldLLuuluuuurrrrdDldddrrdLLrrddlUrrrdLuululluuurrdLDldddrruuLrddlluRlLrruulDuruuu"
    "ullllddrUluRddldddlluRdrUdllddrrUdlluRuurUUruuRRurDDDlDDuurrdLuuulllddlddrdLullddrUruLdddrUUruLd"
    "ddrUUluuuruurrrddddddLLLrrruulDuruulDuruulllddldddlddrUruLLruuuruurrrddddddLLLdlUruLdrrruruulDDr"
    "dLLruuuuruulllddldddddrUrrdrddlUUruLLLrrdddrddlUUUUruLLruuuuruulllddldddDuuuuruurrrddddddllLrrdr"
    "rruLulldlldLLrrurrurrdLLLruuuuruulllddldddDuuuuruurrrddddddllLdLrurruuuuruulllddldddDuuuuruulDDD"
    "DuuulldRurDDuuurrrrdddrDrDLuuurDlddddrdLuuurDuluurDllDrdLLLLLLrrrrdddrUUruLLLLLrrrddrrrruLdlUruL"
    "LLLLrruurrrDDlddrruLdlUruLLLL";
