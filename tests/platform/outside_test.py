"""What a test inside the program's own system cannot see: outside_test.py PRESET OBJDUMP COMMAND...

Under Wine, a pseudo-terminal is a real Windows console and its Ctrl-C a real interrupt.
"""

import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import termios
import unittest
from pathlib import Path

PRESET, OBJDUMP, *COMMAND = sys.argv[1:]
PROGRAM = COMMAND[-1]
CTRL_C = "\x03"
ESCAPE_SEQUENCE = re.compile(r"\x1b\[[?\d;]*[A-Za-z]")

# Once in a few hundred interrupts under Wine, the program's own thread ends but the process stays,
# apparently stuck in Wine's exit. So there a stall is tried again; a wrong answer never is.
INTERRUPT_ATTEMPTS = 3 if PRESET == "win-x64" else 1
STALL_SECONDS = 60


class Stalled(Exception):
    pass


def raise_stalled(*_):
    raise Stalled


def at_a_terminal(test, attempts=1):
    """Gives the test a program of its own, and kills one that stalls."""
    def run(self):
        signal.signal(signal.SIGALRM, raise_stalled)
        for attempt in range(1, attempts + 1):
            signal.alarm(STALL_SECONDS)
            try:
                self.start_program()
                return test(self)
            except Stalled:
                print(f"attempt {attempt} stalled after {self.unread[-200:]!r}", file=sys.stderr)
                os.killpg(self.program.pid, signal.SIGKILL)
                self.program.wait()
            finally:
                signal.alarm(0)
        self.fail("the program stalled")
    return run


def interrupted_at_a_terminal(test):
    return at_a_terminal(test, INTERRUPT_ATTEMPTS)


class Terminal(unittest.TestCase):
    def start_program(self):
        self.terminal, device = os.openpty()
        if PRESET.startswith("win"):
            # Wine wants Enter as a CR, also in what is typed before it has set the terminal up.
            modes = termios.tcgetattr(device)
            modes[0] &= ~termios.ICRNL
            termios.tcsetattr(device, termios.TCSANOW, modes)
        self.program = subprocess.Popen(COMMAND, preexec_fn=lambda: os.login_tty(device))
        os.close(device)
        self.addCleanup(os.close, self.terminal)
        self.unread = ""
        self.type("uci\r")
        self.assertTrue(self.sees("uciok"))

    def type(self, keys):
        os.write(self.terminal, keys.encode())

    def sees(self, word):
        """Reads on to the word, or to the end of the program. Wine may draw a blank as a jump."""
        while word not in ESCAPE_SEQUENCE.sub("", self.unread):
            try:
                self.unread += os.read(self.terminal, 4096).decode(errors="replace")
            except OSError:
                return False
        self.unread = ESCAPE_SEQUENCE.sub("", self.unread).split(word, 1)[1]
        return True

    def count_threads(self):
        return len(os.listdir(f"/proc/{self.program.pid}/task"))

    def start_search(self):
        self.type("go infinite\r")
        # What is typed before the first poll has ended is thrown away on Windows.
        for _ in range(3):
            self.assertTrue(self.sees("hashfull"))

    def quit(self):
        self.type("quit\r")
        self.assertFalse(self.sees("anything more"))
        self.assertEqual(self.program.wait(), 0)

    def interrupt_then(self, command, answer):
        if PRESET != "win-x86":
            self.type(CTRL_C)
            self.assertFalse(self.sees("anything more"))
            self.program.wait()
            return
        threads = self.count_threads()
        for _ in range(3):
            self.type(CTRL_C + "isready\r")
            self.assertTrue(self.sees("readyok"))
            # The handler runs in a thread of its own. Only when that has gone has the program
            # survived; besides, QEMU cannot run two such threads at once.
            while self.count_threads() > threads:
                os.sched_yield()
        self.type(command)
        self.assertTrue(self.sees(answer))
        self.quit()

    @at_a_terminal
    def test_stop_is_typed_in_mid_search(self):
        self.start_search()
        self.type("stop\r")
        self.assertTrue(self.sees("bestmove"))
        self.quit()

    @interrupted_at_a_terminal
    def test_interrupt_while_idle(self):
        self.interrupt_then("print\r", "FEN:")

    @interrupted_at_a_terminal
    def test_interrupt_while_searching(self):
        self.start_search()
        self.interrupt_then("stop\r", "bestmove")


class Executable(unittest.TestCase):
    def test_only_win_x86_carries_the_self_checks(self):
        contents = Path(PROGRAM).read_bytes()
        for mark in b"bitboards broken", b"CheckTranspositionTable(): ", b"CollapseRanks":
            self.assertEqual(mark in contents, PRESET == "win-x86", mark)

    @unittest.skipIf(PRESET == "sanitize", "the sanitizers bring libraries of their own")
    def test_needs_only_the_standard_runtime(self):
        headers = subprocess.check_output([OBJDUMP, "-p", PROGRAM], text=True)
        libraries = set(re.findall(r"(?:NEEDED|DLL Name:) +([^.]+)", headers))
        self.assertTrue(libraries)
        self.assertLessEqual(libraries, {"KERNEL32", "msvcrt", "libc", "libm", "libgcc_s", "libstdc++"})

    @unittest.skipUnless(PRESET == "linux-x64", "emulators and sanitizers need the room themselves")
    def test_plays_without_memory_for_the_table(self):
        output = subprocess.check_output(
            COMMAND, input="uci\ngo\n", text=True,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (100 << 20, 100 << 20)))
        self.assertRegex(output, "^info string ERROR: Could not initialise transposition table\n")
        self.assertIn("\nbestmove ", output)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        os.chdir(folder)
        unittest.main(argv=sys.argv[:1], verbosity=2)
