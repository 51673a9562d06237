#include "linediff.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>

namespace tavelorn {

namespace {

using LineIds = std::vector<int>;

/// The two texts' lines as numbers, equal lines as the same number, so that the search
/// compares integers rather than strings.
std::pair<LineIds, LineIds> numbered(const QStringList& oldLines, const QStringList& newLines) {
    QHash<QString, int> ids;
    const auto number = [&ids](const QStringList& lines) {
        LineIds numbers;
        numbers.reserve(lines.size());
        for (const QString& line : lines) {
            auto found = ids.find(line);
            if (found == ids.end())
                found = ids.insert(line, static_cast<int>(ids.size()));
            numbers.push_back(*found);
        }
        return numbers;
    };
    LineIds oldIds = number(oldLines);
    return {std::move(oldIds), number(newLines)};
}

/// Myers' divide and conquer: the middle of a shortest path splits the problem in two, each
/// with half the differences, so that only two diagonals' worth of memory is ever needed.
class MyersDiff {
public:
    MyersDiff(const LineIds& a, const LineIds& b, std::vector<LineEdit>& edits)
        : a_(a)
        , b_(b)
        , edits_(edits) {}

    void diff(int a0, int a1, int b0, int b1) {
        int prefix = 0;
        while (a0 + prefix < a1 && b0 + prefix < b1 && a_[a0 + prefix] == b_[b0 + prefix])
            ++prefix;
        append(LineEdit::Keep, prefix);
        a0 += prefix;
        b0 += prefix;
        int suffix = 0;
        while (a1 - suffix > a0 && b1 - suffix > b0 && a_[a1 - suffix - 1] == b_[b1 - suffix - 1])
            ++suffix;
        a1 -= suffix;
        b1 -= suffix;
        if (a0 == a1 || b0 == b1) {
            append(LineEdit::Remove, a1 - a0);
            append(LineEdit::Add, b1 - b0);
        } else if (const auto middle = middleOfShortestPath(a0, a1, b0, b1)) {
            diff(a0, middle->first, b0, middle->second);
            diff(middle->first, a1, middle->second, b1);
        } else {
            append(LineEdit::Remove, a1 - a0); // nothing in common
            append(LineEdit::Add, b1 - b0);
        }
        append(LineEdit::Keep, suffix);
    }

private:
    void append(LineEdit edit, int count) { edits_.insert(edits_.end(), count, edit); }

    /// Takes the furthest path on diagonal k one difference further (from the neighbouring
    /// diagonal that reached furthest), then along the equal lines that follow; returns and
    /// records how far it got, counted in lines of the old range.
    template <typename Equal>
    static int extend(std::vector<int>& reach, int index, int k, int d, int n, int m, Equal equal) {
        int x = (k == -d || (k != d && reach[index - 1] < reach[index + 1])) ? reach[index + 1]
                                                                             : reach[index - 1] + 1;
        for (int y = x - k; x < n && y < m && equal(x, y); ++y)
            ++x;
        reach[index] = x;
        return x;
    }

    /// A point (old, new) on a shortest path through the two ranges, where the furthest paths
    /// from the start and from the end meet; none when the ranges share no line. The ranges
    /// differ at both ends.
    std::optional<std::pair<int, int>> middleOfShortestPath(int a0, int a1, int b0, int b1) const {
        const int n = a1 - a0;
        const int m = b1 - b0;
        const int maxD = (n + m + 1) / 2;
        const int offset = maxD;
        // forward[k]: the furthest old index reached on diagonal k from the start; backward[k]:
        // the same counted from the end.
        std::vector<int> forward(2 * maxD + 2, -1);
        std::vector<int> backward(2 * maxD + 2, -1);
        forward[offset + 1] = 0;
        backward[offset + 1] = 0;
        const int delta = n - m;
        const bool meetGoingForward = delta % 2 != 0;
        int forwardStart = 0, forwardEnd = 0, backwardStart = 0, backwardEnd = 0;
        for (int d = 0; d < maxD; ++d) {
            for (int k = -d + forwardStart; k <= d - forwardEnd; k += 2) {
                const int x = extend(forward, offset + k, k, d, n, m,
                                     [&](int i, int j) { return a_[a0 + i] == b_[b0 + j]; });
                const int y = x - k;
                if (x > n) {
                    forwardEnd += 2; // off the right edge
                } else if (y > m) {
                    forwardStart += 2; // off the bottom edge
                } else if (meetGoingForward) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other < int(backward.size()) && backward[other] != -1 &&
                        x >= n - backward[other])
                        return std::pair{a0 + x, b0 + y};
                }
            }
            for (int k = -d + backwardStart; k <= d - backwardEnd; k += 2) {
                const int x = extend(backward, offset + k, k, d, n, m, [&](int i, int j) {
                    return a_[a1 - i - 1] == b_[b1 - j - 1];
                });
                const int y = x - k;
                if (x > n) {
                    backwardEnd += 2;
                } else if (y > m) {
                    backwardStart += 2;
                } else if (!meetGoingForward) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other < int(forward.size()) && forward[other] != -1) {
                        const int forwardX = forward[other];
                        const int forwardY = forwardX - (other - offset);
                        if (forwardX >= n - x)
                            return std::pair{a0 + forwardX, b0 + forwardY};
                    }
                }
            }
        }
        return std::nullopt;
    }

    const LineIds& a_;
    const LineIds& b_;
    std::vector<LineEdit>& edits_;
};

/// The same script with the removals of each change before its additions.
void removalsFirst(std::vector<LineEdit>& edits) {
    for (auto change = edits.begin(); change != edits.end();) {
        change = std::find_if(change, edits.end(), [](LineEdit e) { return e != LineEdit::Keep; });
        const auto end = std::find(change, edits.end(), LineEdit::Keep);
        const auto removals = std::count(change, end, LineEdit::Remove);
        std::fill(change, change + removals, LineEdit::Remove);
        std::fill(change + removals, end, LineEdit::Add);
        change = end;
    }
}

/// A hunk's range as `diff -u` writes it: "start,count", "start" alone for one line, and for
/// no line the line before it.
QString hunkRange(int start, int count) {
    if (count == 1)
        return QString::number(start + 1);
    return QStringLiteral("%1,%2").arg(count == 0 ? start : start + 1).arg(count);
}

} // namespace

std::vector<LineEdit> shortestEdit(const QStringList& oldLines, const QStringList& newLines) {
    const auto [a, b] = numbered(oldLines, newLines);
    std::vector<LineEdit> edits;
    edits.reserve(a.size() + b.size());
    MyersDiff(a, b, edits).diff(0, int(a.size()), 0, int(b.size()));
    removalsFirst(edits);
    return edits;
}

QString unifiedDiff(const QStringList& oldLines, const QStringList& newLines,
                    const QString& oldLabel, const QString& newLabel, int context) {
    const std::vector<LineEdit> edits = shortestEdit(oldLines, newLines);
    const int count = int(edits.size());
    // The old and new line numbers at each step of the script.
    std::vector<std::pair<int, int>> lineAt(count + 1);
    for (int e = 0; e < count; ++e)
        lineAt[e + 1] = {lineAt[e].first + (edits[e] != LineEdit::Add),
                         lineAt[e].second + (edits[e] != LineEdit::Remove)};
    const auto nextChange = [&edits, count](int from) {
        while (from < count && edits[from] == LineEdit::Keep)
            ++from;
        return from;
    };

    QString diff;
    for (int change = nextChange(0); change < count;) {
        const int start = std::max(0, change - context);
        int last = change; // the last change of the hunk
        for (int next = nextChange(last + 1); next < count && next - last - 1 <= 2 * context;
             next = nextChange(last + 1))
            last = std::find(edits.begin() + next, edits.end(), LineEdit::Keep) - edits.begin() - 1;
        const int end = std::min(count, last + 1 + context);
        if (diff.isEmpty())
            diff = QStringLiteral("--- %1\n+++ %2\n").arg(oldLabel, newLabel);
        diff +=
            QStringLiteral("@@ -%1 +%2 @@\n")
                .arg(hunkRange(lineAt[start].first, lineAt[end].first - lineAt[start].first),
                     hunkRange(lineAt[start].second, lineAt[end].second - lineAt[start].second));
        for (int e = start; e < end; ++e) {
            if (edits[e] == LineEdit::Keep)
                diff += u' ' + oldLines[lineAt[e].first];
            else if (edits[e] == LineEdit::Remove)
                diff += u'-' + oldLines[lineAt[e].first];
            else
                diff += u'+' + newLines[lineAt[e].second];
            diff += u'\n';
        }
        change = nextChange(end);
    }
    return diff;
}

} // namespace tavelorn
