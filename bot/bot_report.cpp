/*
 * Writes the results of the bot's levels in four forms: a progress line for one level, an aligned
 * text table, CSV and an SVG chart. The table and the CSV both walk kColumns, so a column added
 * there appears in both, while the chart and the progress line pick their own fields. Nothing is
 * kept between calls, and the writers only append to the stream they are given.
 */
#include "bot/bot_report.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace outbreak {

namespace {

// Rounds to a fixed number of decimals: 12.34 gives "12.3", and with 0 digits "12" without a
// point.
std::string Fixed(double value, int digits = 1) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(digits) << value;
  return s.str();
}

// `cell` is a plain function pointer, so the lambdas in kColumns cannot capture anything; all they
// show has to come from the result.
struct Column {
  const char* title;
  std::string (*cell)(const LevelResult&);
};

// The order is that of the output. WriteTable aligns the first two columns to the left by
// position, so text columns belong there and numbers after them.
const Column kColumns[] = {
    {"level", [](const LevelResult& r) { return r.level; }},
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
  // Text without a comma, quote or line break passes unchanged. Otherwise it is wrapped in quotes
  // and inner quotes are doubled: a"b,c becomes "a""b,c".
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Works on one character at a time and never reads its own output again, so the & of an inserted
// &lt; is not escaped a second time.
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

}  // namespace

std::string ProgressLine(const LevelResult& r) {
  // Ends without a line break, which is left to the caller.
  return "level " + r.level + ": " + OutcomeName(r.outcome) + " in " + Fixed(r.gameSeconds) +
         " s, " + std::to_string(r.checkpointsReached) + "/" + std::to_string(r.checkpoints) +
         " checkpoints, " + std::to_string(r.kills) + " kills, +" + std::to_string(r.cashEarned) +
         " cash";
}

void WriteTable(const std::vector<LevelResult>& results, std::ostream& out) {
  std::vector<size_t> widths;
  for (const Column& c : kColumns) {
    // The width is the longest of the title and all cells. The padding below relies on that:
    // widths[i] - cell.size() is unsigned and would wrap round if a cell were longer.
    size_t width = std::string(c.title).size();
    for (const LevelResult& r : results) width = std::max(width, c.cell(r).size());
    widths.push_back(width);
  }
  // Takes a function from column to text, so the titles and the results go through the same
  // layout.
  auto row = [&](auto cellOf) {
    std::string line;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      const std::string cell = cellOf(kColumns[i]);
      if (i) line += "  ";
      // The level and result read left to right; the numbers line up on the right.
      if (i < 2)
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
  // The titles are written even when there are no results, so the CSV always has its header line.
  for (size_t i = 0; i < std::size(kColumns); ++i)
    out << (i ? "," : "") << CsvCell(kColumns[i].title);
  out << '\n';
  for (const LevelResult& r : results) {
    for (size_t i = 0; i < std::size(kColumns); ++i)
      out << (i ? "," : "") << CsvCell(kColumns[i].cell(r));
    out << '\n';
  }
}

// Two bars per level, game time on the left scale and cash on the right one, and a line through
// the damage taken as a share of the player's health, on a scale of 0 to 100 %.
void WriteSvgChart(const std::vector<LevelResult>& results, std::ostream& out) {
  constexpr double kLeft = 60, kRight = 60, kTop = 40, kBottom = 50, kHeight = 300;
  constexpr double kSlot = 36, kBar = 14;
  // Each level gets a slot of 36: 21 levels make 60 + 60 + 36 * 21 = 876. An empty list is given
  // the width of one slot, 156.
  const double width = kLeft + kRight + kSlot * static_cast<double>(std::max<size_t>(results.size(), 1));
  // Starting at 1 keeps the divisions below from dividing by zero when no level took time or
  // earned cash.
  double maxTime = 1, maxCash = 1;
  for (const LevelResult& r : results) {
    maxTime = std::max(maxTime, r.gameSeconds);
    maxCash = std::max(maxCash, static_cast<double>(r.cashEarned));
  }
  // SVG counts y downwards, so the bars stand on y = 340 and a bar's top edge is base minus its
  // height.
  const double base = kTop + kHeight;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Fixed(width, 0) << "\" height=\""
      << Fixed(kTop + kHeight + kBottom, 0) << "\" font-family=\"sans-serif\" font-size=\"11\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out << "<text x=\"" << Fixed(kLeft, 0) << "\" y=\"20\" font-size=\"14\">Game time (s, blue), cash "
         "earned (green) and damage taken (% of health, orange) per level</text>\n";
  out << "<line x1=\"" << Fixed(kLeft, 0) << "\" y1=\"" << Fixed(base, 0) << "\" x2=\""
      << Fixed(width - kRight, 0) << "\" y2=\"" << Fixed(base, 0) << "\" stroke=\"black\"/>\n";
  out << "<text x=\"5\" y=\"" << Fixed(kTop + 10, 0) << "\" fill=\"#1f5fbf\">" << Fixed(maxTime)
      << " s</text>\n";
  out << "<text x=\"" << Fixed(width - kRight + 5, 0) << "\" y=\"" << Fixed(kTop + 10, 0)
      << "\" fill=\"#2a9d3a\">" << Fixed(maxCash, 0) << "</text>\n";
  for (size_t i = 0; i < results.size(); ++i) {
    const LevelResult& r = results[i];
    // The two bars take 28 of the slot's 36, which leaves 4 on either side. For i = 2 the time bar
    // starts at 60 + 72 + 4 = 136 and the cash bar at 150.
    const double x = kLeft + kSlot * static_cast<double>(i) + (kSlot - 2 * kBar) / 2;
    const double timeHeight = kHeight * r.gameSeconds / maxTime;
    // A rectangle cannot have a negative height, so a loss is drawn as an empty bar; its tooltip
    // still gives the real amount.
    const double cashHeight = kHeight * std::max(0, r.cashEarned) / maxCash;
    // The time bar is blue for a level that was passed and red for any other outcome.
    out << "<rect x=\"" << Fixed(x) << "\" y=\"" << Fixed(base - timeHeight) << "\" width=\""
        << Fixed(kBar, 0) << "\" height=\"" << Fixed(timeHeight) << "\" fill=\""
        << (Passed(r.outcome) ? "#1f5fbf" : "#bf1f1f") << "\"><title>" << XmlText(r.level) << ": "
        << Fixed(r.gameSeconds) << " s, " << OutcomeName(r.outcome) << "</title></rect>\n";
    out << "<rect x=\"" << Fixed(x + kBar) << "\" y=\"" << Fixed(base - cashHeight) << "\" width=\""
        << Fixed(kBar, 0) << "\" height=\"" << Fixed(cashHeight) << "\" fill=\"#2a9d3a\"><title>"
        << XmlText(r.level) << ": " << r.cashEarned << " cash</title></rect>\n";
    // x + kBar is where the two bars meet, the middle of the slot. "endless" is shortened to "E"
    // to fit under them.
    out << "<text x=\"" << Fixed(x + kBar) << "\" y=\"" << Fixed(base + 15) << "\" text-anchor=\"middle\">"
        << XmlText(r.level == "endless" ? "E" : r.level) << "</text>\n";
  }
  std::string points;
  for (size_t i = 0; i < results.size(); ++i) {
    // The same slot middle by another route: for i = 2, 60 + 36 * 2.5 = 150.
    const double x = kLeft + kSlot * (static_cast<double>(i) + 0.5);
    // Shares above 100 % are held at the top edge, y = 40, so the line stays inside the chart; 50
    // % lies at 340 - 150 = 190.
    const double y = base - kHeight * std::min(DamageShare(results[i]), 100.0) / 100;
    points += (i ? " " : "") + Fixed(x) + "," + Fixed(y);
  }
  // Without results there are no points, and the line is left out.
  if (!points.empty())
    out << "<polyline points=\"" << points
        << "\" fill=\"none\" stroke=\"#e07b00\" stroke-width=\"2\"/>\n";
  out << "</svg>\n";
}

}  // namespace outbreak
