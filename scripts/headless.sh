#!/usr/bin/env bash
# Runs a command with no display and no sound card: offscreen Qt, dummy SDL
# audio and a private runtime folder.
set -euo pipefail
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
if [[ -z "${XDG_RUNTIME_DIR:-}" || ! -d "${XDG_RUNTIME_DIR}" ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/cardgames-runtime.XXXXXX)
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
exec "$@"
