# The one-queue table: from the "key value..." lines that run.sh collects,
# the instructions per expectation of N expectations on Timer_wait for the
# mocks that mockgen writes, the shipped MockTimer, GoogleMock and cmocka
# (after bench/format.awk). -v sizes="1 10 ..." names the rows, -v goal=400
# is the generated mock's goal at the largest N; a figure the run left out
# shows "—" and misses its goal.

function under(what, value, limit) {
  return what " < " commas(limit) ": " verdict(value, value < limit)
}

{ v[$1] = $2 }

END {
  print "| Row | Generated mock: instructions | Shipped MockTimer: instructions | GoogleMock: instructions | cmocka: instructions | Generated / cmocka | Target |"
  print "|---|--:|--:|--:|--:|--:|---|"
  n = split(sizes, size, " ")
  for (k = 1; k <= n; ++k) {
    N = size[k]
    gen = per("generated/stress/one/" N, N); ours = per("ours/stress/one/" N, N)
    gm = per("gmock/stress/one/" N, N); cm = per("cmocka/stress/one/" N, N)
    target = ""
    if (N == 100) target = under("shipped", ours, 400)
    if (k == n) target = under("generated", gen, goal) "; " under("shipped", ours, 7000)
    printf "| Expectations in one queue (`Timer_wait`), N = %d: per expectation | %s | %s | %s | %s | %s | %s |\n",
           N, count(gen), count(ours), count(gm), count(cm), ratio(gen, cm), target
  }
}
