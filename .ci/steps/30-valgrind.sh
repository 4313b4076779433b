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

# The sensor example's runners: its mock keeps copies and modes in the arena.
cmake --build build -j "$JOBS" --target TestHygro_Runner TestHygroFailures_Runner
for row in "TestHygro pass 0" "TestHygroFailures failures 23"; do
  set -- $row
  status=0
  valgrind -q --error-exitcode=100 --leak-check=full "build/examples/sensor/$1_Runner" >"$out" ||
    status=$?
  if [ "$status" -ne "$3" ] || ! cmp -s "$out" "examples/sensor/test/expected/$2.txt"; then
    echo "valgrind: $1_Runner exit status $status (expected $3) or output differs"
    diff "examples/sensor/test/expected/$2.txt" "$out" || true
    exit 1
  fi
  echo "valgrind: $1_Runner clean, output and exit status as expected"
done

# A valgrind complaint exits 100, which no row expects.
cmake -S . -B build-valgrind -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      "-DCMAKE_CROSSCOMPILING_EMULATOR=valgrind;-q;--error-exitcode=100;--leak-check=full"
cmake --build build-valgrind -j "$JOBS" --target faults_programs
ctest --test-dir build-valgrind -L faults -j "$JOBS" --output-on-failure
