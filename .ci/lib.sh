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
# make, GoogleTest for the self-tests, libclang for the generators, and
# gcovr and lcov for the coverage reports.
need_build_packages() {
  need_packages g++ cmake make libgtest-dev libgmock-dev libclang-dev libxml2-utils gcovr lcov "$@"
}

# The cross compilers, C libraries and emulators of every target preset.
need_target_packages() {
  need_packages gcc-arm-none-eabi libnewlib-arm-none-eabi qemu-system-arm \
    gcc-riscv64-unknown-elf picolibc-riscv64-unknown-elf qemu-system-misc \
    g++-powerpc-linux-gnu libc6-dev-powerpc-cross qemu-user
}

# Fails when the CTest log $1 shows a target test skipped: with the tools
# installed, a skip would hide a target that no longer builds.
no_target_skipped() {
  if grep -E '(Target_|Package_TargetConsumer|Coverage_).*Skipped' "$1"; then
    echo "ci: a target test was skipped although its tools are installed" >&2
    return 1
  fi
}

# Fails when the CTest log $1 shows the mutation report schema check
# skipped where npm is installed: CI reaches the npm registry, so a skip
# would hide reports that no longer validate.
no_schema_check_skipped() {
  command -v npm >/dev/null || return 0
  if grep -E 'Mutation_ReportsMatchTheSchema.*Skipped' "$1"; then
    echo "ci: the mutation report schema check was skipped although npm is installed" >&2
    return 1
  fi
}

# Parallel jobs for builds and tests.
JOBS=$(nproc)
export JOBS
