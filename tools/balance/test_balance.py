#!/usr/bin/env python3
"""Checks the balance report's smallest form: it finishes, draws its plots, and its numbers are the
runs' own (one figure computed again from the files the game wrote), the same for the same seeds."""

import json
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent


def report(binary, out):
    subprocess.run([sys.executable, str(HERE / "balance.py"), "--binary", binary, "--seeds", "2", "--levels", "3",
                    "--jobs", "2", "--out", str(out)], check=True)
    return json.loads((out / "summary.json").read_text())


def progression(folder, status):
    """Levels the game analytics saw end with the status, from the game's own event file."""
    names = []
    for line in (folder / "analytics" / "game_analytics.jsonl").read_text().splitlines():
        event = json.loads(line)
        if event.get("event") == "progression" and event.get("status") == status:
            names.append(event.get("progression"))
    return names


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="brim-balance-") as temp:
        first = report(binary, Path(temp) / "a")
        html = (Path(temp) / "a" / "report.html").read_text()
        images = re.findall(r'<img src="([^"]+)"', html)
        assert len(images) >= 6, f"only {len(images)} plots"
        for image in images:
            assert (Path(temp) / "a" / image).stat().st_size > 0, image

        runs = sorted((Path(temp) / "a" / "runs").iterdir())
        completed = [len(progression(run, "Complete")) for run in runs]
        assert first["levels"] == list(range(1, max(completed) + 1)), (first["levels"], completed)
        # Coins earned on level 1, again from each run's own balance lines.
        earned = []
        for run in runs:
            for line in (run / "analytics" / "balance.jsonl").read_text().splitlines():
                record = json.loads(line)
                if record["level"] == 1:
                    earned.append(record["coins_earned"])
        assert first["per_level"]["coins_earned"][0]["median"] == statistics.median(earned)
        assert all(e > 0 for e in earned), earned

        second = report(binary, Path(temp) / "b")
        assert first == second, "the same seeds gave another report"
    print("balance report: ok")


if __name__ == "__main__":
    main()
