/*
 * Rewrites XML bytes so that each apostrophe in text and in double-quoted attribute values becomes
 * "&apos;", while the bytes of other markup are copied unchanged. An XmlApostropheEscaper walks
 * the input once with the cursor m_at. At each position escaped() checks for the start of a
 * comment, CDATA section, processing instruction, declaration or tag, and hands that construct to
 * a copier that moves the cursor past it. Every other byte goes through copyEscaped. The output
 * buffer is sized up front so that appending never has to grow it.
 */
#include "XmlApostrophes.h"

namespace Pr::Private {

namespace {

const QByteArray APOSTROPHE_ENTITY = QByteArrayLiteral("&apos;");

class XmlApostropheEscaper
{
public:
    explicit XmlApostropheEscaper(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        // Each apostrophe grows by the entity length less one, here 6 - 1 = 5; for example, "a'b"
        // reserves 3 + 5 = 8 bytes, exactly the length of "a&apos;b". Apostrophes that stay
        // literal are counted too, so this is an upper bound.
        m_escaped.reserve(bytes.size() + bytes.count('\'') * (APOSTROPHE_ENTITY.size() - 1));
    }

    QByteArray escaped()
    {
        while (m_at < m_bytes.size()) {
            // The order of the tests matters, because startsHere matches prefixes: "<!--" and
            // "<![CDATA[" must be tested before "<!", and all of them before "<", or a comment
            // would be handed to copyTag.
            if (startsHere("<!--"))
                copyThrough("-->");
            else if (startsHere("<![CDATA["))
                copyThrough("]]>");
            else if (startsHere("<?"))
                copyThrough("?>");
            else if (startsHere("<!"))
                copyDeclaration();
            else if (startsHere("<"))
                copyTag();
            else
                copyEscaped(m_bytes.at(m_at++));
        }
        return m_escaped;
    }

private:
    bool startsHere(const char *marker) const
    {
        // Near the end the remaining bytes can be shorter than the marker; the terminating '\0' of
        // QByteArray's data then differs from the marker byte, so the comparison fails instead of
        // reading on.
        return qstrncmp(m_bytes.constData() + m_at, marker, qstrlen(marker)) == 0;
    }

    void copyEscaped(char byte)
    {
        if (byte == '\'')
            m_escaped += APOSTROPHE_ENTITY;
        else
            m_escaped += byte;
    }

    // Comments, CDATA and processing instructions, byte for byte.
    void copyThrough(const char *end)
    {
        const int found = m_bytes.indexOf(end, m_at);
        // An unterminated construct copies everything to the end of the input; for "<!--x-->",
        // "-->" is found at 5, so stop is 5 + 3 = 8, the whole comment.
        const int stop = found < 0 ? int(m_bytes.size()) : found + int(qstrlen(end));
        m_escaped.append(m_bytes.constData() + m_at, stop - m_at);
        m_at = stop;
    }

    // The doctype with its internal subset, byte for byte.
    void copyDeclaration()
    {
        // depth counts the '[' of an internal subset, so a '>' inside it does not end the
        // declaration. While a quote is open, brackets and '>' are ignored; for example, <!DOCTYPE
        // a [<!ENTITY b "c>">]> ends only at its last '>'.
        int depth = 0;
        char quote = 0;
        while (m_at < m_bytes.size()) {
            const char byte = m_bytes.at(m_at++);
            m_escaped += byte;
            if (quote != 0) {
                quote = byte == quote ? 0 : quote;
            } else if (byte == '"' || byte == '\'') {
                quote = byte;
            } else if (byte == '[') {
                ++depth;
            } else if (byte == ']') {
                --depth;
            } else if (byte == '>' && depth <= 0) {
                return;
            }
        }
    }

    // An element tag: apostrophes only inside double-quoted values; a single-quoted value keeps
    // its quotes.
    void copyTag()
    {
        char quote = 0;
        while (m_at < m_bytes.size()) {
            const char byte = m_bytes.at(m_at++);
            // Inside a double-quoted value an apostrophe is data and is escaped. In a
            // single-quoted value it is the closing delimiter, so it falls through and ends the
            // quote.
            if (quote == '"' && byte == '\'') {
                m_escaped += APOSTROPHE_ENTITY;
                continue;
            }
            m_escaped += byte;
            if (quote != 0)
                quote = byte == quote ? 0 : quote;
            else if (byte == '"' || byte == '\'')
                quote = byte;
            else if (byte == '>')
                return;
        }
    }

    const QByteArray &m_bytes;
    QByteArray m_escaped;
    int m_at = 0;
};

} // namespace

QByteArray escapeXmlApostrophes(const QByteArray &bytes)
{
    return XmlApostropheEscaper(bytes).escaped();
}

} // namespace Pr::Private
