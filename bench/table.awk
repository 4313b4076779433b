# Turns the "key value..." lines that run.sh collects into one markdown
# table. -v sizes="1 10 ..." names the stress rows to print.

function commas(n,   s, neg) {
  neg = n < 0; if (neg) n = -n
  s = sprintf("%d", n + 0.5)
  while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
  return (neg ? "-" : "") s
}

# Instructions per unit: whole numbers when large, one decimal when small.
function count(n) { return n >= 100 ? commas(n) : sprintf("%.1f", n) }

function ratio(a, b) { return b > 0 ? sprintf("%.3g", a / b) : "—" }

function wall(ns) {
  if (ns == "") return "—"
  if (ns >= 1e6) return sprintf("%.3g ms", ns / 1e6)
  if (ns >= 1e3) return sprintf("%.3g µs", ns / 1e3)
  return sprintf("%.3g ns", ns)
}

function verdict(value, limit, strict) {
  return (strict ? value < limit : value <= limit) ? "met" : "missed"
}

function row(what, ours, theirs, r, wallOurs, wallTheirs, target) {
  printf "| %s | %s | %s | %s | %s | %s | %s |\n", what, ours, theirs, r,
         wallOurs, wallTheirs, target
}

{ v[$1] = $2; w[$1] = $3 }

END {
  print "| Row | Ours: instructions | GoogleMock: instructions | Ours / GoogleMock | Ours: wall | GoogleMock: wall | Target |"
  print "|---|--:|--:|--:|--:|--:|---|"

  for (i = 1; i <= 2; ++i) {
    link = i == 1 ? "dynamic" : "static"
    e = v["run/empty/" link]; o = v["run/ours/" link]; g = v["run/gmock/" link]
    we = i == 1 ? wall(v["wall/ours/run/empty"]) : "—"
    row("Empty `int main`, " link " link: whole run", commas(e), commas(e), "—", we, we, "")
    row("Test program, " link " link: whole run", commas(o), commas(g), ratio(o, g),
        i == 1 ? wall(v["wall/ours/run/program"]) : "—",
        i == 1 ? wall(v["wall/gmock/run/program"]) : "—", "")
    row("Test program, " link " link: beyond the empty program", commas(o - e),
        commas(g - e), ratio(o - e, g - e), "—", "—",
        "≤ 8,000: " verdict(o - e, 8000, 0))
    if (i == 1) {
      e = v["own/empty/dynamic"]; o = v["own/ours/dynamic"] - e; g = v["own/gmock/dynamic"] - e
      row("… of which in the program's own code (not libc, not the loader)",
          commas(o), commas(g), ratio(o, g), "—", "—", "")
    }
  }

  n = split(sizes, size, " ")
  for (s = 1; s <= 2; ++s) {
    shape = s == 1 ? "one" : "spread"
    label = s == 1 ? "one queue (`Timer_wait`)" : "spread over all five functions"
    for (k = 1; k <= n; ++k) {
      N = size[k]
      o = v["ours/stress/" shape "/" N] / N; g = v["gmock/stress/" shape "/" N] / N
      wo = v["wall/ours/stress/" shape "/" N]; wg = v["wall/gmock/stress/" shape "/" N]
      target = ""
      if (s == 1 && N == 100) target = "< 400: " verdict(o, 400, 1)
      if (s == 1 && N == 2048) target = "< 7,000: " verdict(o, 7000, 1)
      row("Expectations, " label ", N = " N ": per expectation", count(o), count(g),
          ratio(o, g), wo == "" ? "—" : wall(wo / N), wg == "" ? "—" : wall(wg / N),
          target)
    }
  }

  split("number_pass number_fail memory_pass memory_fail string_pass string_fail", checks, " ")
  split("UnityAssertEqualNumber,UnityAssertEqualMemory over 1 KiB,UnityAssertEqualString", names, ",")
  for (c = 1; c <= 6; ++c) {
    key = checks[c]
    o = v["ours/check/" key] / 100
    what = names[int((c + 1) / 2)] (c % 2 ? ", passing" : ", failing") ": per call"
    row(what, count(o), "—", "—", wall(v["wall/ours/check/" key]), "—",
        c == 1 ? "< 10: " verdict(o, 10, 1) : "")
  }

  for (i = 1; i <= 2; ++i) {
    p = i == 1 ? "empty" : "ours"
    label = i == 1 ? "Empty `int main`" : "Test program"
    row(label ": heap allocations (bytes)",
        v["heap/" p] " (" commas(w["heap/" p]) ")",
        i == 1 ? v["heap/empty"] " (" commas(w["heap/empty"]) ")" : v["heap/gmock"] " (" commas(w["heap/gmock"]) ")",
        i == 1 ? "—" : ratio(v["heap/ours"], v["heap/gmock"]), "", "", "")
  }
}
