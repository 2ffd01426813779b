// Any file can be read as a suite, and each case that it calls valid can be run.

#include "harness.h"
#include "perft/suite.h"

void Fuzz(std::string_view data, EngineState& state) {
    if (data.empty()) return;
    const SuiteFiles files = {"suite", "report",
                              fmemopen(const_cast<char*>(data.data()), data.size(), "r"), stdout};
    for (TestCase test; ReadTestCase(files, test, state.position);) {
        if (!test.valid) continue;
        Require(test.count >= 1 && test.count <= PERFT_MAX_PLY);
        Walk(state.position, 1);
    }
    std::fclose(files.input);
}
