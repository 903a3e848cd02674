#!/usr/bin/env bash
# Installs what is missing, builds, and starts the browser.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
program=build/browser/Lumirel
if [[ ! -x "$program" ]]; then
    echo "The browser is not there yet: only the libraries and tests were built."
    exit 0
fi
exec "$program"
