# The test program under valgrind: no invalid access, no leak, and still
# exactly the passing output with exit status 0. Then every fault-proof
# program, with valgrind as the run's emulator, against its own row.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_build_packages valgrind

# Built here too, so that the step also runs alone; after .ci/run's own
# build of build/ there is nothing left to do.
cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j "$JOBS" --target TestApplication_Runner

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
valgrind -q --error-exitcode=1 --leak-check=full build/test/TestApplication_Runner >"$out" || status=$?
if [ "$status" -ne 0 ]; then
  echo "valgrind: TestApplication_Runner exit status $status"
  exit 1
fi
if ! cmp -s "$out" test/expected/pass.txt; then
  echo "valgrind: TestApplication_Runner output differs"
  diff test/expected/pass.txt "$out" || true
  exit 1
fi
echo "valgrind: TestApplication_Runner clean, output and exit status as expected"

# A runner under valgrind: clean, its exit status and its whole output as
# expected. The status is the failure count of the expected summary (255
# at most), so a change to a runner's tests cannot leave it behind. A
# valgrind complaint exits 100, which no row expects.
check_clean() {
  local program=$1 expected=$2 status=0 want
  want=$(sed -n 's/^[0-9]* Tests \([0-9]*\) Failures .*/\1/p' "$expected")
  if [ -z "$want" ]; then
    echo "valgrind: $expected holds no summary"
    exit 1
  fi
  [ "$want" -le 255 ] || want=255
  valgrind -q --error-exitcode=100 --leak-check=full "build/$program" >"$out" || status=$?
  if [ "$status" -ne "$want" ] || ! cmp -s "$out" "$expected"; then
    echo "valgrind: $program exit status $status (expected $want) or output differs"
    diff "$expected" "$out" || true
    exit 1
  fi
  echo "valgrind: $program clean, output and exit status as expected"
}

# The sensor example's runners: its mock keeps copies and modes in the
# arena; the spies' runners and the EEPROM example keep logs, copies of
# the bytes behind pointers and sequences there.
cmake --build build -j "$JOBS" --target TestHygro_Runner TestHygroFailures_Runner \
  TestSpies_Runner TestSpiesCxx_Runner TestEeprom_Runner
check_clean examples/sensor/TestHygro_Runner examples/sensor/test/expected/pass.txt
check_clean examples/sensor/TestHygroFailures_Runner examples/sensor/test/expected/failures.txt
check_clean selftest/mocks/spies/TestSpies_Runner selftest/mocks/spies/expected/output-c.txt
check_clean selftest/mocks/spies/TestSpiesCxx_Runner selftest/mocks/spies/expected/output-cxx.txt
check_clean examples/spy/TestEeprom_Runner examples/spy/test/expected/pass.txt

# A valgrind complaint exits 100, which no row expects.
cmake -S . -B build-valgrind -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      "-DCMAKE_CROSSCOMPILING_EMULATOR=valgrind;-q;--error-exitcode=100;--leak-check=full"
cmake --build build-valgrind -j "$JOBS" --target faults_programs
ctest --test-dir build-valgrind -L faults -j "$JOBS" --output-on-failure
