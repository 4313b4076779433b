# The plot of the one-queue table: instructions per expectation against N,
# both axes logarithmic, one line per mock, as an SVG on stdout. Reads the
# "key value..." lines that run.sh collects; -v sizes="1 10 ..." gives the
# N, -v goal=400 draws the goal as a dashed line. A point the run left out
# (GoogleMock's largest N in a quick run), or of no count, is not drawn.
# Runs after bench/format.awk.

function log10(x) { return log(x) / log(10) }
function px(N) { return left + (log10(N) - xlo) / (xhi - xlo) * width }
function py(c) { return top + (yhi - log10(c)) / (yhi - ylo) * height }

{ v[$1] = $2 }

END {
  split("generated ours gmock cmocka", series, " ")
  label["generated"] = "Generated mock"; colour["generated"] = "#1b7837"
  label["ours"] = "Shipped MockTimer"; colour["ours"] = "#762a83"
  dash["ours"] = " stroke-dasharray=\"5 3\""  # seen where it runs on top of another
  label["gmock"] = "GoogleMock"; colour["gmock"] = "#b2182b"
  label["cmocka"] = "cmocka"; colour["cmocka"] = "#2166ac"
  n = split(sizes, size, " ")
  lo = goal; hi = goal
  for (s = 1; s <= 4; ++s) {
    for (k = 1; k <= n; ++k) {
      key = series[s] "/stress/one/" size[k]
      if (!(key in v) || v[key] <= 0) continue  # no point on a log scale
      c = v[key] / size[k]
      cost[series[s], k] = c
      if (c < lo) lo = c
      if (c > hi) hi = c
    }
  }
  left = 80; top = 40; width = 520; height = 320
  xlo = 0; xhi = log10(size[n])
  ylo = int(log10(lo)); yhi = int(log10(hi)) + 1
  printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n",
         left + width + 180, top + height + 60
  print "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>"
  printf "<text x=\"%d\" y=\"20\" font-size=\"14\">Instructions per expectation, N expectations in one queue (callgrind)</text>\n", left
  for (e = ylo; e <= yhi; ++e) {
    y = py(10 ^ e)
    printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", left, y, left + width, y
    printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n", left - 6, y + 4, commas(10 ^ e)
  }
  for (k = 1; k <= n; ++k) {
    x = px(size[k])
    printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#ddd\"/>\n", x, top, x, top + height
    printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%s</text>\n", x, top + height + 18, commas(size[k])
  }
  printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">N (expectations recorded, then called)</text>\n",
         left + width / 2, top + height + 40
  printf "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"#666\"/>\n", left, top, width, height
  if (goal > 0) {
    y = py(goal)
    printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#000\" stroke-dasharray=\"6 4\"/>\n", left, y, left + width, y
    printf "<text x=\"%d\" y=\"%.1f\">goal: under %s</text>\n", left + width + 10, y + 4, commas(goal)
  }
  for (s = 1; s <= 4; ++s) {
    name = series[s]
    points = ""
    for (k = 1; k <= n; ++k) {
      if (!((name, k) in cost)) continue
      points = points sprintf("%.1f,%.1f ", px(size[k]), py(cost[name, k]))
      printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"%s\"/>\n", px(size[k]), py(cost[name, k]), colour[name]
    }
    if (points != "") {
      printf "<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"%s/>\n", points, colour[name], dash[name]
    }
    y = top + 20 + 20 * (s - 1)
    printf "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\" stroke-width=\"2\"%s/>\n",
           left + width + 10, y + 30, left + width + 30, y + 30, colour[name], dash[name]
    printf "<text x=\"%d\" y=\"%d\">%s</text>\n", left + width + 36, y + 34, label[name]
  }
  print "</svg>"
}
