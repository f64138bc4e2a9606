"""Runs one of our programs as its tests do: watching for the sanitizers, and on a disk that may fill up."""

import contextlib
import os
import re
import resource
import signal
import subprocess
from concurrent.futures import ThreadPoolExecutor

# What the sanitizers print, whatever status they leave.
SANITIZER_REPORT = re.compile(r"==\d+==ERROR: \w+Sanitizer|runtime error:")


def run(command, largest_file=None, input=None, **options):
    """Runs the command with its output captured as text. A write past the largest file fails as it would on
    a full disk. The result's peak_memory is the most memory the program held at once, in bytes."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (largest_file, largest_file))

    # subprocess.run reaps the program itself, and what it used goes with it: this one waits with wait4.
    process = subprocess.Popen(command, stdin=None if input is None else subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, preexec_fn=limit if largest_file else None,
                               **options)
    with process.stdout, process.stderr, ThreadPoolExecutor(2) as readers:
        output, errors = readers.submit(process.stdout.read), readers.submit(process.stderr.read)
        if input is not None:
            # A program may end without reading all that it was given.
            with contextlib.suppress(BrokenPipeError):
                process.stdin.write(input)
            with contextlib.suppress(BrokenPipeError):
                process.stdin.close()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        result = subprocess.CompletedProcess(command, process.returncode, output.result(), errors.result())
    result.peak_memory = usage.ru_maxrss * 1024
    return result
