# The options table: from the "key value..." lines that run.sh collects,
# one markdown table of the options rows beside GoogleMock and cmocka
# (after bench/format.awk). -v sizes="1 10 ..." names the N of the rows.

function more(peer, name, hi, lo,   a, b) {
  a = "options/" peer "/" name "/" hi; b = "options/" peer "/" name "/" lo
  return (a in v) && (b in v) ? (v[a] - v[b]) / (hi - lo) : ""
}

{ v[$1] = $2; w[$1] = $3 }

END {
  print "| Row | Ours: instructions | GoogleMock: instructions | cmocka: instructions | Ours / GoogleMock | Ours / cmocka | Target |"
  print "|---|--:|--:|--:|--:|--:|---|"
  split("plain contents output any callback spy spy16 range", names, " ")
  label["plain"] = "Plain expectation (a read, its buffer by address)"
  label["contents"] = "16-byte contents compare (a write's data)"
  label["output"] = "16-byte output (a read into the caller's buffer)"
  label["any"] = "Any number of calls (one mode, N calls)"
  label["callback"] = "Callback (one mode, N calls)"
  label["spy"] = "Spied call (one spy mode, N calls logged)"
  label["spy16"] = "Spied call capturing 16 bytes (one spy mode, N calls logged)"
  label["range"] = "Range match (a wait within 10 to 20 ms)"
  unit["plain"] = unit["contents"] = unit["output"] = unit["range"] = "per expectation"
  unit["any"] = unit["callback"] = unit["spy"] = unit["spy16"] = "per call"
  # A spied call's goal: 80 instructions and the bytes it copies.
  spied["spy"] = 80; spied["spy16"] = 96
  copied["contents"] = 16; copied["output"] = 32  # into the arena, and out of it
  n = split(sizes, size, " ")
  for (r = 1; r <= 8; ++r) {
    name = names[r]
    for (k = 1; k <= n; ++k) {
      N = size[k]
      o = per("options/ours/" name "/" N, N)
      g = per("options/gmock/" name "/" N, N)
      c = per("options/cmocka/" name "/" N, N)
      plain = per("options/ours/plain/" N, N)
      target = ""
      if (name in copied) {
        limit = 1.5 * plain + copied[name]
        target = "≤ 1.5 × plain + " copied[name] " = " count(limit) ": " verdict(o, o <= limit)
      }
      printf "| %s, N = %d: %s | %s | %s | %s | %s | %s | %s |\n", label[name], N, unit[name],
             count(o), count(g), count(c), ratio(o, g), ratio(o, c), target
    }
    # A mode is set once and checked once: the cost of one more call is
    # the difference between the largest and the smallest N, per call.
    if (name == "any" || name == "callback" || name in spied) {
      hi = size[n]; lo = size[1]
      o = more("ours", name, hi, lo); g = more("gmock", name, hi, lo)
      c = more("cmocka", name, hi, lo)
      plain = per("options/ours/plain/" hi, hi)
      if (name in spied) target = "< " spied[name] ": " verdict(o, o < spied[name])
      else target = name == "any" ? "< 60: " verdict(o, o < 60) \
                                  : "≤ 1.5 × plain at N = " hi ": " verdict(o, plain != "" && o <= 1.5 * plain)
      printf "| %s: each call beyond the first (N = %d less N = %d) | %s | %s | %s | %s | %s | %s |\n",
             label[name], hi, lo, count(o), count(g), count(c), ratio(o, g), ratio(o, c), target
    }
  }
  o = v["heap/options/ours"]; g = v["heap/options/gmock"]; c = v["heap/options/cmocka"]
  printf "| Heap allocations of every row at N = 100 (bytes) | %s (%s) | %s (%s) | %s (%s) | — | — | 0: %s |\n",
         commas(o), commas(w["heap/options/ours"]), commas(g), commas(w["heap/options/gmock"]),
         commas(c), commas(w["heap/options/cmocka"]), verdict(o, o == 0)
}
