#!/bin/bash
# Takes the README's screenshots of play at phone size (540x960) with the release build into docs/:
#   tools/docs-screenshots.sh [path/to/brimwarden]
# Each picture starts from a save whose level counters pick the level shown; the bot plays, except
# for the first level's hint, where one tap on the play area starts the level (xdotool) and nobody
# drags. Needs Xvfb, xvfb-run and xdotool.
set -euo pipefail
game=${1:-build/release/app/brimwarden}
docs=$(cd "$(dirname "$0")/.." && pwd)/docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME TUTORIAL STARTING OVERALL SECOND: the bot plays that level; a picture at that second.
shot() {
    local data="$work/$1"
    mkdir -p "$data"
    printf '{"TutorialLevel":%d,"StartingLevel":%d,"OverallLevel":%d}' "$2" "$3" "$4" > "$data/SaveData.json"
    xvfb-run -a -s "-screen 0 540x960x24" "$game" --autoplay --seed 1 --data-dir "$data" \
        --seconds "$(echo "$5 + 0.3" | bc)" --screenshot "$docs/$1.png" --screenshot-at "$5" > "$data/run.log" 2>&1
}

# The first level with its drag hint: no bot; one tap starts the level.
hint() {
    local data="$work/hint" display=":$((RANDOM % 400 + 500))"
    mkdir -p "$data"
    Xvfb "$display" -screen 0 540x960x24 -nolisten tcp > "$data/xvfb.log" 2>&1 &
    local server=$!
    sleep 1.5
    DISPLAY=$display "$game" --seed 1 --data-dir "$data" --seconds 6.3 --screenshot "$docs/first-level-hint.png" \
        --screenshot-at 6 > "$data/run.log" 2>&1 &
    local run=$!
    sleep 12
    DISPLAY=$display xdotool mousemove 270 720 click 1
    wait "$run"
    kill "$server"
}

hint
shot fight-meadow 1 0 1 3.0
shot fight-canyon 3 0 3 4.0
shot fight-frost 3 3 6 4.0
shot boss-fight 3 4 7 3.0
shot level-complete 3 0 3 14.0
shot level-failed 3 5 12 6.5
