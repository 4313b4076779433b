# How the tables of bench/run.sh print a figure; loaded before each table's
# own script (awk -f bench/format.awk -f bench/queue.awk). A figure that the
# run left out is "" and prints as "—"; per() reads the global v[] that
# each script fills from the "key value..." lines.

function commas(n,   s, neg) {
  neg = n < 0; if (neg) n = -n
  s = sprintf("%d", n + 0.5)
  while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
  return (neg ? "-" : "") s
}

# Instructions per unit: whole numbers when large, one decimal when small.
function count(n) { return n == "" ? "—" : n >= 100 ? commas(n) : sprintf("%.1f", n) }

function ratio(a, b) { return a != "" && b != "" && b > 0 ? sprintf("%.3g", a / b) : "—" }

function wall(ns) {
  if (ns == "") return "—"
  if (ns >= 1e6) return sprintf("%.3g ms", ns / 1e6)
  if (ns >= 1e3) return sprintf("%.3g µs", ns / 1e3)
  return sprintf("%.3g ns", ns)
}

# The count of key per unit of N, or "" when the run made no such figure.
function per(key, N) { return (key in v) ? v[key] / N : "" }

# A goal's verdict: met only for a figure the run made that keeps it.
function verdict(value, ok) { return value != "" && ok ? "met" : "missed" }
