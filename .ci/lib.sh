# Shared by .ci/run and its steps, sourced from the repository's root.
set -euo pipefail

# Installs the named Debian packages that are not installed yet.
need_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "ci: installing ${missing[*]}"
  if [ -z "${CI_APT_UPDATED:-}" ]; then
    apt-get update -qq
    export CI_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What every build of the top-level tree needs: the compiler, CMake and its
# make, GoogleTest for the self-tests and libclang for the generators.
need_build_packages() {
  need_packages g++ cmake make libgtest-dev libgmock-dev libclang-dev libxml2-utils "$@"
}

# Parallel jobs for builds and tests.
JOBS=$(nproc)
export JOBS
