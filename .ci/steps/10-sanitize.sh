# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer.
. .ci/lib.sh
cmake --preset sanitize -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset sanitize -j
ctest --preset sanitize
