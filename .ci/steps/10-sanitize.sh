# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_build_packages
cmake --preset sanitize -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset sanitize -j
ctest --preset sanitize -LE nested
