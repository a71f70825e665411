/*
 * Renders a list of level results as aligned text, CSV, an SVG chart or, for a single result, a
 * one-line summary. The text table and the CSV walk the same array of columns, so they agree in
 * order and content. The chart sorts the results into story and endless panels, then draws two
 * plots for each panel: bars for time and cash above, a line of damage below. The drawing helpers
 * append SVG text straight to the stream, and the panels keep pointers into the caller's results,
 * which must stay in place until the chart is written.
 */
#include "bot/bot_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace outbreak {

namespace {

std::string Fixed(double value, int digits = 1) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(digits) << value;
  return s.str();
}

// The cells are lambdas without captures, which convert to plain function pointers; a cell can
// depend on nothing but its LevelResult and constants.
struct Column {
  const char* title;
  std::string (*cell)(const LevelResult&);
};

// The order here is the order of the columns in both outputs. WriteTable aligns the first three to
// the left by position, so a column inserted among them shifts which ones are treated as text.
const Column kColumns[] = {
    {"level", [](const LevelResult& r) { return r.endless ? std::string("endless") : std::to_string(r.level); }},
    {"list", [](const LevelResult& r) { return r.endless ? std::string() : ListNumber(r.level); }},
    {"result", [](const LevelResult& r) { return std::string(OutcomeName(r.outcome)); }},
    {"game s", [](const LevelResult& r) { return Fixed(r.gameSeconds); }},
    {"limit s", [](const LevelResult& r) { return Fixed(r.limitSeconds, 0); }},
    {"checkpoints", [](const LevelResult& r) {
       return std::to_string(r.checkpointsReached) + "/" + std::to_string(r.checkpoints);
     }},
    {"kills", [](const LevelResult& r) { return std::to_string(r.kills); }},
    {"head-shots", [](const LevelResult& r) { return std::to_string(r.headShots); }},
    {"shots", [](const LevelResult& r) { return std::to_string(r.shotsFired); }},
    {"cash", [](const LevelResult& r) { return std::to_string(r.cashEarned); }},
    {"gold", [](const LevelResult& r) { return std::to_string(r.goldEarned); }},
    {"health", [](const LevelResult& r) { return Fixed(r.maxHealth, 0); }},
    {"damage", [](const LevelResult& r) { return Fixed(r.damageTaken, 0); }},
    {"damage %", [](const LevelResult& r) { return Fixed(DamageShare(r), 0); }},
    {"deaths", [](const LevelResult& r) { return std::to_string(r.deaths); }},
    {"respawns", [](const LevelResult& r) { return std::to_string(r.respawns); }},
};

// Level names and outcomes are ours, but quote whatever could hold a comma or a quote.
std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // Inside a quoted CSV field a quote is doubled: a"b comes out as "a""b".
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Works one character at a time, so the ampersand of a replacement is never escaped again. The
// apostrophe is left alone, which suits the double-quoted attributes written here.
std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The chart: two plots one above the other, each split into panels with scales of their own.
constexpr double kChartLeft = 70, kChartRight = 70, kTimeTop = 50, kPlotHeight = 220;
// With these sizes the upper plot spans y 50 to 270, the lower one 380 to 600, and the chart is
// 660 high. Two bars of 15 leave 5 free on either side of a slot of 40.
constexpr double kPlotGap = 110, kBelowPlot = 60, kPanelGap = 120, kSlot = 40, kBar = 15;
constexpr const char* kTimeColour = "#1f5fbf";
constexpr const char* kLostColour = "#bf1f1f";
constexpr const char* kCashColour = "#2a9d3a";
constexpr const char* kDamageColour = "#e07b00";

// A scale from 0 to a round number at or above the largest value, in steps of 1, 2 or 5 times a
// power of ten.
struct Scale {
  // Both start above zero because callers divide by top and Axis advances by step; a step of 0
  // would keep its loop running for ever.
  double top = 1, step = 1;
};

Scale ScaleFor(double largest) {
  // Written as a negation so that NaN is caught along with zero and negative values, before the
  // logarithm sees them.
  if (!(largest > 0)) return {};
  // The power of ten at or below a fifth of the largest value. For 230, a fifth is 46 and the
  // power is 10; steps of 10 and 20 give more than five intervals, 50 gives 4.6, so the scale runs
  // to 250 in steps of 50.
  const double power = std::pow(10.0, std::floor(std::log10(largest / 5)));
  double step = power;
  // The factor 10 ensures a match: largest / 5 is below ten times the power, so that step needs
  // fewer than five intervals.
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (largest / step <= 5) break;
  }
  // The small subtraction stops a quotient that rounding left a hair above a whole number from
  // adding an empty interval at the top.
  return {std::ceil(largest / step - 1e-9) * step, step};
}

// The text is escaped here, so callers pass it raw; anchor and colour go out as they are and must
// be fit for an attribute. Size 11 is left out because the svg element already sets it.
void Label(std::ostream& out, double x, double y, const char* anchor, const char* colour,
           const std::string& text, int size = 11) {
  out << "<text x=\"" << Fixed(x) << "\" y=\"" << Fixed(y) << "\" text-anchor=\"" << anchor
      << "\" fill=\"" << colour << "\"" << (size != 11 ? " font-size=\"" + std::to_string(size) + "\"" : "")
      << ">" << XmlText(text) << "</text>\n";
}

void Line(std::ostream& out, double x1, double y1, double x2, double y2, const char* colour) {
  out << "<line x1=\"" << Fixed(x1) << "\" y1=\"" << Fixed(y1) << "\" x2=\"" << Fixed(x2)
      << "\" y2=\"" << Fixed(y2) << "\" stroke=\"" << colour << "\"/>\n";
}

// Whole tick values lose their decimal: 50 prints as 50, and 0.5 as 0.5.
std::string Round(double value) { return Fixed(value, value == std::floor(value) ? 0 : 1); }

// A scale's ticks and numbers up the left or right edge of a plot, with its unit at the top.
void Axis(std::ostream& out, double x, double top, double bottom, const Scale& scale, bool left,
          const char* colour, const std::string& unit) {
  Line(out, x, top, x, bottom, colour);
  const double side = left ? -1 : 1;
  // Adding the step repeatedly can drift just past the top, and the tolerance keeps that last tick
  // from being lost.
  for (double value = 0; value <= scale.top + 1e-9; value += scale.step) {
    // SVG's y grows downwards, so values are subtracted from the bottom. On the upper plot with a
    // top of 250, the value 100 lies at 270 - 220 * 100 / 250 = 182.
    const double y = bottom - (bottom - top) * value / scale.top;
    Line(out, x, y, x + side * 4, y, colour);
    Label(out, x + side * 7, y + 4, left ? "end" : "start", colour, Round(value));
  }
  Label(out, x, top - 8, "middle", colour, unit);
}

struct ChartPanel {
  std::vector<const LevelResult*> levels;
  double x = 0, width = 0;
  // The width is shared among the levels, so a lone level on a panel of 80 gets a slot of 80 and
  // stands in its middle. The lower bound of 1 avoids dividing by zero.
  double slot() const { return width / static_cast<double>(std::max<size_t>(levels.size(), 1)); }
};

// Under each slot, the level's index and the list's number below it.
void SlotLabels(const ChartPanel& panel, double base, std::ostream& out) {
  Line(out, panel.x, base, panel.x + panel.width, base, "black");
  for (size_t i = 0; i < panel.levels.size(); ++i) {
    const LevelResult& r = *panel.levels[i];
    // The half centres the label in its slot: in a panel at 70 with slots of 40, the third label
    // is at 70 + 40 * 2.5 = 170.
    const double middle = panel.x + panel.slot() * (static_cast<double>(i) + 0.5);
    Label(out, middle, base + 15, "middle", "black", r.endless ? "endless" : std::to_string(r.level));
    if (!r.endless) Label(out, middle, base + 28, "middle", "#555", "(" + ListNumber(r.level) + ")");
  }
}

void TimeAndCash(const ChartPanel& panel, std::ostream& out) {
  // Starting from 0 means that a panel with no positive cash gets the default scale, and its bars
  // have no height.
  double maxTime = 0, maxCash = 0;
  for (const LevelResult* r : panel.levels) {
    maxTime = std::max(maxTime, r->gameSeconds);
    maxCash = std::max(maxCash, static_cast<double>(r->cashEarned));
  }
  const Scale time = ScaleFor(maxTime), cash = ScaleFor(maxCash);
  const double top = kTimeTop, base = kTimeTop + kPlotHeight;
  Axis(out, panel.x, top, base, time, true, kTimeColour, "s");
  Axis(out, panel.x + panel.width, top, base, cash, false, kCashColour, "cash");
  for (size_t i = 0; i < panel.levels.size(); ++i) {
    const LevelResult& r = *panel.levels[i];
    // Centres the pair of bars in the slot. In a panel at 70 with slots of 40, the first time bar
    // starts at 75 and its cash bar at 90.
    const double x = panel.x + panel.slot() * static_cast<double>(i) + (panel.slot() - 2 * kBar) / 2;
    // The scale's top is at or above the largest time, so no bar outgrows the plot. If 41.2 s is
    // the longest, the top is 50 and the bar is 220 * 41.2 / 50 = 181.3 high.
    const double timeHeight = kPlotHeight * r.gameSeconds / time.top;
    // A rect cannot have a negative height, so a loss draws no bar, while the title below still
    // gives the signed amount.
    const double cashHeight = kPlotHeight * std::max(0, r.cashEarned) / cash.top;
    // The title child is what a browser shows when the pointer rests on the bar.
    out << "<rect x=\"" << Fixed(x) << "\" y=\"" << Fixed(base - timeHeight) << "\" width=\""
        << Fixed(kBar, 0) << "\" height=\"" << Fixed(timeHeight) << "\" fill=\""
        << (Passed(r.outcome) ? kTimeColour : kLostColour) << "\"><title>" << XmlText(LevelName(r))
        << ": " << Fixed(r.gameSeconds) << " s, " << OutcomeName(r.outcome) << "</title></rect>\n";
    out << "<rect x=\"" << Fixed(x + kBar) << "\" y=\"" << Fixed(base - cashHeight) << "\" width=\""
        << Fixed(kBar, 0) << "\" height=\"" << Fixed(cashHeight) << "\" fill=\"" << kCashColour
        << "\"><title>" << XmlText(LevelName(r)) << ": " << r.cashEarned << " cash</title></rect>\n";
  }
  SlotLabels(panel, base, out);
}

void DamageTaken(const ChartPanel& panel, double top, std::ostream& out) {
  double largest = 0;
  for (const LevelResult* r : panel.levels) largest = std::max(largest, DamageShare(*r));
  const Scale scale = ScaleFor(largest);
  const double base = top + kPlotHeight;
  Axis(out, panel.x, top, base, scale, true, kDamageColour, "%");
  std::string points;
  for (size_t i = 0; i < panel.levels.size(); ++i) {
    const LevelResult& r = *panel.levels[i];
    const double x = panel.x + panel.slot() * (static_cast<double>(i) + 0.5);
    const double y = base - kPlotHeight * DamageShare(r) / scale.top;
    // Collected as x,y pairs parted by spaces, the form a polyline takes, and at the same
    // coordinates as the circles.
    points += (i ? " " : "") + Fixed(x) + "," + Fixed(y);
    out << "<circle cx=\"" << Fixed(x) << "\" cy=\"" << Fixed(y) << "\" r=\"3\" fill=\""
        << kDamageColour << "\"><title>" << XmlText(LevelName(r)) << ": " << Fixed(r.damageTaken, 0)
        << " damage, " << Fixed(DamageShare(r), 0) << " % of " << Fixed(r.maxHealth, 0)
        << " health</title></circle>\n";
  }
  // A single point makes no line, so its circle stands alone.
  if (panel.levels.size() > 1)
    out << "<polyline points=\"" << points << "\" fill=\"none\" stroke=\"" << kDamageColour
        << "\" stroke-width=\"2\"/>\n";
  SlotLabels(panel, base, out);
}

}  // namespace

std::string ProgressLine(const LevelResult& r) {
  return LevelName(r) + ": " + OutcomeName(r.outcome) + " in " + Fixed(r.gameSeconds) +
         " s, " + std::to_string(r.checkpointsReached) + "/" + std::to_string(r.checkpoints) +
         " checkpoints, " + std::to_string(r.kills) + " kills, +" + std::to_string(r.cashEarned) +
         " cash";
}

void WriteTable(const std::vector<LevelResult>& results, std::ostream& out) {
  // Widths must be measured over the title and all rows before anything is printed. They count
  // bytes, so a character of several bytes would push its column out of line.
  std::vector<size_t> widths;
  for (const Column& c : kColumns) {
    size_t width = std::string(c.title).size();
    for (const LevelResult& r : results) width = std::max(width, c.cell(r).size());
    widths.push_back(width);
  }
  auto row = [&](auto cellOf) {
    std::string line;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      // The padding below is an unsigned subtraction; it cannot wrap because the width was taken
      // as the maximum over these same cells, which must give the same text on both calls.
      const std::string cell = cellOf(kColumns[i]);
      if (i) line += "  ";
      // The level, its list number and the result read left to right; the numbers line up on the right.
      if (i < 3)
        line += cell + std::string(widths[i] - cell.size(), ' ');
      else
        line += std::string(widths[i] - cell.size(), ' ') + cell;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  row([](const Column& c) { return std::string(c.title); });
  for (const LevelResult& r : results) row([&r](const Column& c) { return c.cell(r); });
}

void WriteCsv(const std::vector<LevelResult>& results, std::ostream& out) {
  for (size_t i = 0; i < std::size(kColumns); ++i)
    out << (i ? "," : "") << CsvCell(kColumns[i].title);
  out << '\n';
  for (const LevelResult& r : results) {
    // The endless level has an empty list cell, which still gets its comma, so all rows keep the
    // same number of fields.
    for (size_t i = 0; i < std::size(kColumns); ++i)
      out << (i ? "," : "") << CsvCell(kColumns[i].cell(r));
    out << '\n';
  }
}

void WriteSvgChart(const std::vector<LevelResult>& results, std::ostream& out) {
  std::vector<const LevelResult*> story, endless;
  for (const LevelResult& r : results) (r.endless ? endless : story).push_back(&r);
  // The story levels side by side, then the endless level on a panel of its own: its five minutes
  // and its cash would flatten every story level's bars on a shared scale.
  std::vector<ChartPanel> panels;
  double x = kChartLeft;
  for (const std::vector<const LevelResult*>* group : {&story, &endless}) {
    // An empty group takes no room, so the other one starts at the left margin.
    if (group->empty()) continue;
    // A panel of one level is two slots wide, so that its scales' names stand apart.
    const double width = kSlot * static_cast<double>(std::max<size_t>(group->size(), 2));
    // Three story levels and an endless one give panels at 70, 120 wide, and at 310, 80 wide.
    panels.push_back({*group, x, width});
    x += width + kPanelGap;
  }
  // Takes back the gap added after the last panel. With no results that would fall below zero, so
  // the other bound applies and an empty chart is 180 wide.
  const double width = std::max(x - kPanelGap, kChartLeft + kSlot) + kChartRight;
  const double height = kTimeTop + 2 * kPlotHeight + kPlotGap + kBelowPlot;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Fixed(width, 0) << "\" height=\""
      << Fixed(height, 0) << "\" font-family=\"sans-serif\" font-size=\"11\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  const double damageTop = kTimeTop + kPlotHeight + kPlotGap;
  Label(out, kChartLeft, kTimeTop - 22, "start", "black",
        "Game time (s, left scale; red: not passed) and cash earned (right scale) per level", 14);
  Label(out, kChartLeft, damageTop - 22, "start", "black",
        "Damage taken per level, in % of the player's health: the difficulty curve", 14);
  for (const ChartPanel& panel : panels) {
    TimeAndCash(panel, out);
    DamageTaken(panel, damageTop, out);
  }
  Label(out, kChartLeft, height - 8, "start", "#555",
        "Levels by their index, with the number the level list shows them by in brackets");
  out << "</svg>\n";
}

}  // namespace outbreak
