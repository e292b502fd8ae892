"""The real game driven through a pipe, one command at a time, as an outside program drives it:
`--script -` answers each dump while standard input is still open."""
import json
import os
import select
import subprocess
import sys

ANSWER_SECONDS = 20  # far beyond what a few frames of the headless game take


class Game:
    def __init__(self, program, data, *arguments):
        self.process = subprocess.Popen(
            [program, "--headless", *arguments, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            env=dict(os.environ, PLUMTREL_DATA_DIR=data))
        self.pending = b""

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()

    def state(self):
        """The next dump line, read straight from the pipe so nothing waits in a buffer."""
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.process.stdout], [], [], ANSWER_SECONDS)
            if not ready:
                sys.exit(f"no dump line within {ANSWER_SECONDS} s")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                sys.exit(f"the game closed its output (exit status {self.process.wait()})")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return json.loads(line)

    def after(self, *commands):
        """Runs the commands, then answers with the state."""
        self.send(*commands, "dump")
        return self.state()

    def close(self):
        """Ends the input, as the end of a script does; the exit status."""
        self.process.stdin.close()
        return self.process.wait(ANSWER_SECONDS)
