"""Runs one of our programs as its tests do: watching for the sanitizers, and on a disk that may fill up."""

import re
import resource
import signal
import subprocess

# What the sanitizers print, whatever status they leave.
SANITIZER_REPORT = re.compile(r"==\d+==ERROR: \w+Sanitizer|runtime error:")


def run(command, largest_file=None, **options):
    """Runs the command with its output captured as text. A write past the largest file fails as it would on
    a full disk."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (largest_file, largest_file))

    return subprocess.run(command, capture_output=True, text=True, preexec_fn=limit if largest_file else None,
                          **options)
