// Writes a replay that adds COUNT teachers to the default school's file.
//
//   write_teacher_replay COUNT FILE
#include <cstdlib>
#include <fstream>

#include "support/teacher_replay.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ofstream(argv[2], std::ios::binary) << tariff::testing::teachers_replay("Вчитель", std::atoi(argv[1]));
    return 0;
}
