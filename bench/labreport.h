#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

class QTextDocument;

namespace tavelorn {
class Workspace;
}

namespace tavelorn::bench {

/// Draws the same numbers on every machine and every run, so that figures compare.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : engine_(seed) {}

    /// A number from 0 to bound - 1.
    int below(int bound) { return static_cast<int>(engine_() % static_cast<unsigned>(bound)); }

private:
    std::mt19937 engine_;
};

/// One line of a French lab report, about 90 characters: accented letters, some characters of
/// Windows-1252 (° ± ² œ) and some outside it (≥ ≤ − α β σ Δ λ ⁺). Its words never contain
/// "tube", "hyperkaliémie" or "contrôle" on its own (only "contrôles", "autocontrôle").
QString labReportLine(Random& random);

/// `count` lines of a report.
QStringList labReportLines(int count, std::uint32_t seed = 1);

/// Fills an empty document with `paragraphs` lines of a report the way a technician formats
/// one: runs in bold, colour, highlight and other fonts and sizes, a centred heading now and
/// then, and short bulleted and numbered lists.
void fillLabReport(QTextDocument& document, int paragraphs, std::uint32_t seed = 1);

/// Fills an empty document with one numbered list ("1.", "2." …) of `items` report lines in
/// the body font, like a long series of measurements.
void fillNumberedList(QTextDocument& document, int items, std::uint32_t seed = 1);

/// The rules a practice collects over the years: 200 more replacement rows and 200 more line
/// rules than the built-in configuration, and two title lines.
void addPracticeRules(Workspace& workspace);

/// A report of `lines` lines with a title line every 50 lines and the end-of-file marker.
QString practiceReport(int lines);

} // namespace tavelorn::bench
