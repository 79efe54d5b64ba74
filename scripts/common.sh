# Shared by ./play, ./test and ./dev. PRESET chooses the CMake preset; BUILD_FLAGS go to Ninja.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-dev}
build=$root/build/$preset
bin=$build/bin

announce() { printf '==> %s\n' "$*" >&2; }

missing_packages() {
  local wanted
  wanted=$(sed 's/#.*//; /^\s*$/d' "$root/packages.txt" | sort)
  comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    announce "Not a Debian system: install the equivalents of packages.txt yourself"
    return
  fi
  local missing sudo=
  missing=$(missing_packages | xargs)
  [ -n "$missing" ] || return 0
  announce "Installing $missing"
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq || true
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2 || true
  missing=$(missing_packages | xargs)
  if [ -n "$missing" ]; then
    announce "Could not install: $missing"
    exit 1
  fi
}

# Builds the given targets, or everything.
build_targets() {
  install_packages
  if [ ! -f "$build/build.ninja" ]; then
    announce "Configuring the $preset build"
    cmake -S "$root" --preset "$preset" >/dev/null
  fi
  announce "Building ${*:-everything}"
  # Two builds of one folder at once (./test while ./play builds, say) would run the same steps twice and spoil
  # Ninja's logs: the second waits for the first.
  exec 8>"$build/.building"
  flock 8
  # A terminal shows Ninja's one line of progress; a log gets a line for each step, so that a long build shows its way.
  NINJA_STATUS=${NINJA_STATUS:-"[%f/%t %p] "} ninja -C "$build" ${BUILD_FLAGS:-} "$@" >&2
  exec 8>&-
}
