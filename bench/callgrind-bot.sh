#!/usr/bin/env bash
# Instructions per physics step of the bot playing the heaviest level once, under callgrind: the
# whole frame loop, the physics world's step (Bullet and the contact reports) and the rest (game
# logic, UI, the null renderer), with the rest's share of the frame, and Bullet's own step over
# the whole frame. Only frames are counted, not
# the boot. BRIM_CALLGRIND_KEEP=file keeps the profile for callgrind_annotate.
#   bench/callgrind-bot.sh [build folder]      (default build/release)
set -euo pipefail
build=${1:-build/release}
bench="$build/bench/bot/bench_bot"
[ -x "$bench" ] || { echo "no $bench: build with -DBRIM_BENCH=ON first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "callgrind: valgrind is not installed (apt-get install valgrind); skipped"; exit 0; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
BRIM_BOT_RUNS=1 BRIM_BOT_BARE=0 valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='game::GameSession::Step()' "$bench" --benchmark_format=json \
  >"$out/bench.json" 2>"$out/valgrind.txt" || { cat "$out/valgrind.txt" >&2; exit 1; }
callgrind_annotate --inclusive=yes --threshold=100 "$out/callgrind.out" >"$out/inclusive.txt"
python3 - "$out/bench.json" "$out/inclusive.txt" <<'PY'
import json, re, sys
steps = json.load(open(sys.argv[1]))["benchmarks"][0]["physics_steps"]
total = physics = bullet = None
for line in open(sys.argv[2]):
    count = re.match(r"\s*([\d,]+)", line)
    if not count:
        continue
    value = int(count.group(1).replace(",", ""))
    if total is None and "PROGRAM TOTALS" in line:
        total = value
    elif physics is None and "engine::PhysicsWorld::OnPhysicsStep(engine::World&, float)" in line:
        physics = value
    elif bullet is None and "btDiscreteDynamicsWorld::stepSimulation(float, int, float)" in line:
        bullet = value
logic = total - physics
print(f"callgrind, bot on the heaviest level: {steps:.0f} physics steps")
print(f"  frame loop   {total / steps / 1e6:.2f} M instructions per physics step")
print(f"  physics step {physics / steps / 1e6:.2f} M")
print(f"    of which Bullet's own step {bullet / steps / 1e6:.2f} M")
print(f"  game logic   {logic / steps / 1e6:.2f} M ({100 * logic / total:.1f}% of the frame)")
print(f"  Bullet's step over the whole frame: {bullet / total:.2f} (the same bodies in the same motion)")
PY
if [ -n "${BRIM_CALLGRIND_KEEP:-}" ]; then cp "$out/callgrind.out" "$BRIM_CALLGRIND_KEEP"; fi
