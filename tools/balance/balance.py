#!/usr/bin/env python3
"""The balance report: the autoplay player over many seeds, headless and in parallel, and plots of
how the levels and the economy went, read from the analytics files each run writes."""

import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PER_LEVEL = [
    ("clear_seconds", "Seconds to clear"),
    ("deaths", "Deaths"),
    ("revives", "Revives"),
    ("health_left", "Hero health left (share of the maximum)"),
    ("coins_earned", "Coins earned"),
    ("blocks_earned", "Blocks earned"),
    ("keys_earned", "Keys earned"),
    ("rewarded_videos", "Rewarded videos watched"),
]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True, help="the game executable")
    parser.add_argument("--seeds", type=int, default=16)
    parser.add_argument("--levels", type=int, default=40)
    parser.add_argument("--out", default="build/balance")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    return parser.parse_args()


def run_one(binary, seed, levels, folder):
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    command = [binary, "--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed), "--data-dir", str(folder)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    summary = {}
    for line in reversed(done.stdout.splitlines()):
        if line.startswith("{"):
            summary = json.loads(line)
            break
    (folder / "summary.json").write_text(json.dumps(summary, sort_keys=True) + "\n")
    return seed, done.returncode, summary


def progress(done, total, started):
    elapsed = time.monotonic() - started
    left = elapsed / done * (total - done) if done else 0.0
    width = 30
    filled = int(width * done / total)
    bar = "#" * filled + "-" * (width - filled)
    sys.stderr.write(f"\r[{bar}] {done}/{total} runs  {elapsed:5.0f} s  about {left:4.0f} s left ")
    sys.stderr.flush()


def run_all(args, runs_folder):
    seeds = list(range(1, args.seeds + 1))
    started = time.monotonic()
    results = {}
    progress(0, len(seeds), started)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(run_one, args.binary, s, args.levels, runs_folder / f"seed-{s}") for s in seeds]
        for count, future in enumerate(concurrent.futures.as_completed(futures), start=1):
            seed, code, summary = future.result()
            results[seed] = {"code": code, "summary": summary}
            progress(count, len(seeds), started)
    sys.stderr.write("\n")
    return results


def read_levels(folder):
    """Every level line the run's balance recorder wrote, by level number."""
    path = folder / "analytics" / "balance.jsonl"
    levels = {}
    if path.exists():
        for line in path.read_text().splitlines():
            record = json.loads(line)
            if record.get("event") == "level":
                levels[record["level"]] = record
    return levels


def quantile(values, share):
    ordered = sorted(values)
    if not ordered:
        return None
    position = share * (len(ordered) - 1)
    low = int(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def band(values):
    return {"median": statistics.median(values), "p10": quantile(values, 0.1), "p90": quantile(values, 0.9)}


def cheapest(prices):
    known = [p for p in prices if p is not None]
    return min(known) if known else None


def summarise(runs):
    """The per-level bands and the run-wide series the report draws, as plain numbers."""
    numbers = sorted({n for levels in runs.values() for n in levels})
    summary = {"levels": numbers, "seeds": sorted(runs), "per_level": {}, "economy": {}}
    for key, _ in PER_LEVEL:
        summary["per_level"][key] = [band([runs[s][n][key] for s in runs if n in runs[s]]) for n in numbers]

    # Levels where no run has the value yet (a feature not reached) get no point.
    def series(pick):
        bands = []
        for n in numbers:
            values = [v for v in (pick(runs[s][n]) for s in runs if n in runs[s]) if v is not None]
            bands.append(band(values) if values else {"median": None, "p10": None, "p90": None})
        return bands

    summary["economy"] = {
        "coins": series(lambda r: r["coins"]),
        "blocks": series(lambda r: r["blocks"]),
        "next_upgrade_price": series(lambda r: cheapest((r.get("next_upgrade_prices") or {}).values())),
        "next_skin_price": series(lambda r: r.get("next_skin_price")),
        "next_meta_price": series(lambda r: r.get("next_meta_price")),
        "health_level": series(lambda r: (r.get("upgrade_levels") or {}).get("health")),
        "damage_level": series(lambda r: (r.get("upgrade_levels") or {}).get("damage")),
        "coins_level": series(lambda r: (r.get("upgrade_levels") or {}).get("coins")),
        "skins_owned": series(lambda r: r["skins_owned"]),
        "income_per_minute": series(lambda r: r.get("income_per_minute")),
        "chest_visits": series(lambda r: r["chest_visits"]),
    }
    # Deaths are rare, so their median is nearly always 0: the levels are ranked by all the runs'
    # deaths together, and a level nobody died on is no outlier.
    deaths = {n: sum(runs[s][n]["deaths"] for s in runs if n in runs[s]) for n in numbers}
    seconds = {n: summary["per_level"]["clear_seconds"][i]["median"] for i, n in enumerate(numbers)}
    summary["deaths_total"] = [deaths[n] for n in numbers]
    summary["outliers"] = {
        "most_deaths": [n for n in sorted(numbers, key=lambda n: (-deaths[n], n)) if deaths[n] > 0][:5],
        "longest": sorted(numbers, key=lambda n: (-seconds[n], n))[:5],
    }
    summary["names"] = {n: next(runs[s][n]["name"] for s in runs if n in runs[s]) for n in numbers}
    return summary


def plot_band(ax, levels, bands, label, colour):
    def values(key):
        return [float("nan") if b[key] is None else b[key] for b in bands]

    ax.plot(levels, values("median"), color=colour, label=label)
    ax.fill_between(levels, values("p10"), values("p90"), color=colour, alpha=0.2)


def save(fig, folder, name):
    fig.tight_layout()
    fig.savefig(folder / name, dpi=90, metadata={"Software": None})
    plt.close(fig)
    return name


def draw(summary, folder):
    levels = summary["levels"]
    images = []
    for key, title in PER_LEVEL:
        fig, ax = plt.subplots(figsize=(8, 3.2))
        plot_band(ax, levels, summary["per_level"][key], "median (band: 10-90%)", "tab:blue")
        ax.set_title(title + " per level")
        ax.set_xlabel("level")
        ax.legend(loc="upper left")
        images.append((title, save(fig, folder, f"{key}.png")))
    economy = summary["economy"]
    for name, title, lines in [
        ("coins_vs_prices", "Coins after each level against the next prices",
         [("coins", "coins held", "tab:orange"), ("next_upgrade_price", "cheapest next upgrade", "tab:green"),
          ("next_skin_price", "random skin", "tab:purple")]),
        ("blocks_vs_meta", "Blocks after each level against the next room piece",
         [("blocks", "blocks held", "tab:cyan"), ("next_meta_price", "cheapest piece not built", "tab:red")]),
        ("upgrade_levels", "Upgrade levels reached",
         [("health_level", "health", "tab:red"), ("damage_level", "damage", "tab:gray"), ("coins_level", "coins", "tab:orange")]),
        ("skins_and_chests", "Skins owned and chest visits so far",
         [("skins_owned", "skins owned", "tab:purple"), ("chest_visits", "chest visits", "tab:brown")]),
        ("income", "Idle income (coins per minute)", [("income_per_minute", "income per minute", "tab:green")]),
    ]:
        fig, ax = plt.subplots(figsize=(8, 3.2))
        for key, label, colour in lines:
            plot_band(ax, levels, economy[key], label, colour)
        ax.set_title(title)
        ax.set_xlabel("level")
        ax.legend(loc="upper left")
        images.append((title, save(fig, folder, f"{name}.png")))
    return images


def write_html(summary, images, runs_info, folder):
    names = summary["names"]
    per_level = summary["per_level"]
    index = {n: i for i, n in enumerate(summary["levels"])}
    rows = []
    for kind, numbers in (("most deaths", summary["outliers"]["most_deaths"]), ("longest to clear", summary["outliers"]["longest"])):
        for n in numbers:
            i = index[n]
            rows.append(f"<tr><td>{kind}</td><td>{n}</td><td>{names[n]}</td>"
                        f"<td>{summary['deaths_total'][i]:g}</td><td>{per_level['clear_seconds'][i]['median']:.1f}</td></tr>")
    failed = [f"seed {s}: exit {r['code']}, {r['summary'].get('stop_reason', 'no summary')}"
              for s, r in sorted(runs_info.items()) if r["code"] != 0 or r["summary"].get("stop_reason") != "levels"]
    figures = "\n".join(f'<figure><img src="{image}" alt="{title}"><figcaption>{title}</figcaption></figure>'
                        for title, image in images)
    problems = "".join(f"<li>{line}</li>" for line in failed) or "<li>none: every run reached its level count</li>"
    html = f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Brimwarden balance report</title>
<style>body{{font-family:sans-serif;max-width:900px;margin:2em auto;color:#222}}
table{{border-collapse:collapse}}td,th{{border:1px solid #bbb;padding:3px 8px}}img{{max-width:100%}}</style></head>
<body><h1>Balance report</h1>
<p>The autoplay player over {len(summary['seeds'])} seeds and up to {len(summary['levels'])} levels, headless. Lines are
medians across the seeds; shaded bands run from the 10th to the 90th percentile. Times are the run's own seconds
(simulated, so the same for the same seed).</p>
<h2>Runs that did not finish</h2><ul>{problems}</ul>
<h2>Outliers</h2><table><tr><th>why</th><th>level</th><th>file</th><th>deaths in all runs</th><th>median seconds</th></tr>
{''.join(rows)}</table>
<h2>Levels and the economy</h2>
{figures}
<p>The numbers behind the plots: <a href="summary.json">summary.json</a>.</p>
</body></html>
"""
    (folder / "report.html").write_text(html)


def main():
    args = parse_args()
    folder = Path(args.out)
    runs_folder = folder / "runs"
    folder.mkdir(parents=True, exist_ok=True)
    runs_info = run_all(args, runs_folder)
    runs = {seed: read_levels(runs_folder / f"seed-{seed}") for seed in runs_info}
    runs = {seed: levels for seed, levels in runs.items() if levels}
    if not runs:
        sys.exit("no run completed a level: nothing to report")
    summary = summarise(runs)
    (folder / "summary.json").write_text(json.dumps(summary, indent=1, sort_keys=True) + "\n")
    images = draw(summary, folder)
    write_html(summary, images, runs_info, folder)
    print(f"{folder / 'report.html'}: {len(images)} plots from {len(runs)} runs")


if __name__ == "__main__":
    main()
