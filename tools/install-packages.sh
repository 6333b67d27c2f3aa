#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing, with one package-list update.
# Usage: install-packages.sh [list...] (default: packages.txt beside this script)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r package; do
  [ -z "$package" ] && continue
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done < <(if [ $# -gt 0 ]; then cat "$@"; else cat "$here/packages.txt"; fi)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
