#include "textsearch.h"

#include "richdocument.h"

#include <algorithm>
#include <vector>

namespace tavelorn {

namespace {

// Every text of a list at once, as one machine that reads the document a character at a time
// (Aho and Corasick's): the time grows with the document and what is found, not with the
// number of texts or of their lengths.
class TextMachine {
public:
    explicit TextMachine(const QStringList& texts)
        : nodes_(1)
        , rootChildren_(std::size_t(1) << 16, noNode) {
        QHash<QString, qsizetype> firstIndex; // a text given twice is found once, as its first
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (!texts[i].isEmpty() && !firstIndex.contains(texts[i])) {
                firstIndex.insert(texts[i], i);
                add(texts[i], i);
            }
        }
        link();
    }

    /// Each text that ends at each position, in the order of the positions.
    template <typename Found> void run(QStringView document, Found&& found) const {
        if (nodes_.size() == 1)
            return; // no text to find: a rule that matched nothing reads nothing
        int state = 0;
        for (qsizetype position = 0; position < document.size(); ++position) {
            const char16_t c = document[position].unicode();
            int next = child(state, c);
            while (next == noNode && state != 0) {
                state = nodes_[state].fail;
                next = child(state, c);
            }
            state = next == noNode ? 0 : next;
            for (int end = nodes_[state].text >= 0 ? state : nodes_[state].nextEnd; end != noNode;
                 end = nodes_[end].nextEnd) {
                if (!found(position + 1 - nodes_[end].depth, nodes_[end].text))
                    return;
            }
        }
    }

private:
    static constexpr int noNode = -1;

    struct Node {
        std::vector<std::pair<char16_t, int>> children; ///< sorted by character
        int fail = 0;         ///< the node of the longest proper suffix that is a prefix
        int nextEnd = noNode; ///< the nearest node along the fail links where a text ends
        qsizetype text = -1;  ///< the index of the text ending here
        qsizetype depth = 0;
    };

    int child(int node, char16_t c) const {
        if (node == 0)
            return rootChildren_[c];
        const auto& children = nodes_[node].children;
        const auto found =
            std::lower_bound(children.begin(), children.end(), c,
                             [](const auto& child, char16_t k) { return child.first < k; });
        return found != children.end() && found->first == c ? found->second : noNode;
    }

    void add(const QString& text, qsizetype index) {
        int node = 0;
        for (const QChar character : text) {
            const char16_t c = character.unicode();
            int next = child(node, c);
            if (next == noNode) {
                next = static_cast<int>(nodes_.size());
                nodes_.push_back({});
                nodes_.back().depth = nodes_[node].depth + 1;
                if (node == 0)
                    rootChildren_[c] = next;
                auto& children = nodes_[node].children;
                children.insert(std::lower_bound(children.begin(), children.end(),
                                                 std::pair<char16_t, int>(c, -1)),
                                {c, next});
            }
            node = next;
        }
        nodes_[node].text = index;
    }

    // The fail links, breadth first: a node's link is found from its parent's.
    void link() {
        std::vector<int> queue;
        queue.reserve(nodes_.size());
        for (const auto& [c, node] : nodes_[0].children)
            queue.push_back(node);
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int parent = queue[i];
            for (const auto& [c, node] : nodes_[parent].children) {
                int fail = nodes_[parent].fail;
                int next = child(fail, c);
                while (next == noNode && fail != 0) {
                    fail = nodes_[fail].fail;
                    next = child(fail, c);
                }
                Node& linked = nodes_[node];
                linked.fail = next == noNode ? 0 : next;
                const Node& suffix = nodes_[linked.fail];
                linked.nextEnd = suffix.text >= 0 ? linked.fail : suffix.nextEnd;
                queue.push_back(node);
            }
        }
    }

    std::vector<Node> nodes_;
    std::vector<int> rootChildren_; ///< the root's children by character, for the many lookups
};

} // namespace

void findEach(QStringView document, const QStringList& texts,
              const std::function<bool(qsizetype position, qsizetype text)>& found) {
    TextMachine(texts).run(document, found);
}

QString searchKey(const QString& text) {
    return RichDocument::foldedForSearch(
        QString(text).replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator)));
}

QHash<QString, qsizetype> firstOccurrences(const QString& document, const QStringList& texts) {
    QStringList keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys << searchKey(text);
    keys.removeDuplicates();
    QHash<QString, qsizetype> first;
    const qsizetype wanted = keys.size() - (keys.contains(QString()) ? 1 : 0);
    findEach(document, keys, [&](qsizetype position, qsizetype key) {
        if (!first.contains(keys[key])) // the places of one text come in their order
            first.insert(keys[key], position);
        return first.size() < wanted;
    });
    return first;
}

} // namespace tavelorn
