// drova-bench: times the game and prints one table. It takes Google Benchmark's options.

#include <cstdlib>

#include "Figure.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    return drova::runFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
