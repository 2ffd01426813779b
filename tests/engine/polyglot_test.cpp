// Polyglot is a real UCI client with a move checker of its own. It speaks the xboard protocol to
// the test, which relays the moves between two of them.

#include "support/engine.h"

namespace {

using testing::HasSubstr;
using testing::Not;

Process StartClient(const std::string& log) {
    // The engine advertises no Ponder option, so the client has to be told.
    const Process client = StartProcess({POLYGLOT_PATH, "-noini", "-ec", PROGRAM_PATH, "-log",
                                         "true", "-lf", log, "-pg", "CanPonder=true"});
    Send(client, "xboard\nprotover 2");
    ReadUntil(client, "feature done=1");
    Send(client, "new\nhard\nlevel 0 0:02 0");
    return client;
}

TEST(Polyglot, PlaysAWholeGameWithPondering) {
    const PerColour<Process> clients = {StartClient("white.log"), StartClient("black.log")};
    Position& position = Load(START_FEN);
    Send(clients[WHITE], "time 200\notim 200\ngo");

    std::string result;
    while (result.empty()) {
        const Process& mover = clients[position.side_to_move];
        const std::string line = ReadLine(mover);
        if (line.starts_with("move ")) {
            ASSERT_TRUE(Play(position, {line.substr(5)}));
            Send(clients[position.side_to_move], "time 200\notim 200\nusermove " + line.substr(5));
        } else if (line.ends_with('}')) {
            result = line;
        }
    }
    EXPECT_THAT(result, testing::ContainsRegex("mates|Stalemate|Draw by"));

    for (const Process& client : clients) {
        Send(client, "quit");
        Finish(client);
    }
    const std::string logs = ReadText("white.log") + ReadText("black.log");
    EXPECT_THAT(logs, HasSubstr("Adapter->Engine: ponderhit"));
    EXPECT_THAT(logs, Not(HasSubstr("llegal")));
}

}  // namespace
