#include "editor_binary/document/MathReader.h"

#include "common/NumberText.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/MathFields.h"
#include "editor_binary/stream/RevisionItems.h"

#include <limits>
#include <memory>
#include <type_traits>

namespace NSEditorBinary {
namespace Document {

using namespace OOX;
using namespace OOX::Logic;
using MathFields::Fields;
using MathFields::Parts;

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

// The bytes an enumeration lists, and the value any other byte stands for.
template <class V> struct EnumBytes;
template <> struct EnumBytes<SimpleTypes::CYAlign>
{
    static constexpr int kCount = 6, kOther = SimpleTypes::yalignTop;
};
template <> struct EnumBytes<SimpleTypes::CMJc>
{
    static constexpr int kCount = 4, kOther = SimpleTypes::mjcCenterGroup;
};
template <> struct EnumBytes<SimpleTypes::CLimLoc>
{
    static constexpr int kCount = 2, kOther = SimpleTypes::limlocSubSup;
};
template <> struct EnumBytes<SimpleTypes::CXAlign>
{
    static constexpr int kCount = 5, kOther = SimpleTypes::xalignCenter;
};
template <> struct EnumBytes<SimpleTypes::CTopBot>
{
    static constexpr int kCount = 2, kOther = SimpleTypes::topbotBot;
};
template <> struct EnumBytes<SimpleTypes::CScript>
{
    static constexpr int kCount = 6, kOther = SimpleTypes::scriptRoman;
};
template <> struct EnumBytes<SimpleTypes::CShp>
{
    static constexpr int kCount = 2, kOther = SimpleTypes::shpCentered;
};
template <> struct EnumBytes<SimpleTypes::CStyle>
{
    static constexpr int kCount = 4, kOther = SimpleTypes::styleItalic;
};
template <> struct EnumBytes<SimpleTypes::CFType>
{
    static constexpr int kCount = 4, kOther = SimpleTypes::ftypeBar;
};

bool IsBlankUnit(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

template <class Revision> void SetRevision(Revision& revision, const CRevisionAttributes& attributes)
{
    if (!attributes.author.empty())
        revision.m_sAuthor = attributes.author;
    if (!attributes.date.empty())
        revision.m_oDate.Init().FromString(attributes.date);
    if (attributes.id.has_value())
        revision.m_oId.Init().SetValue(*attributes.id);
    if (!attributes.userId.empty())
        revision.m_sUserId = attributes.userId;
}

class CMathRecordReader
{
public:
    CMathRecordReader(CRecordReader& reader, const MathRunReader& runs) : m_oReader(reader), m_fRuns(runs) {}

    int ReadContent(int32_t length, ElementList& items)
    {
        return m_oReader.ReadRecordsLoop(
            length, [&](uint8_t type, int32_t size) { return ReadContentItem(type, size, items); });
    }

    int ReadParaBody(int32_t length, ElementList& items)
    {
        return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
            switch (static_cast<MathContentType>(type)) {
            case MathContentType::OMath:
                return ReadContent(size, Push<COMath>(items).items);
            case MathContentType::OMathParaPr:
                return ReadFields(size, Push<COMathParaPr>(items));
            case MathContentType::Run: {
                CRawElement& run = Push<CRawElement>(items);
                run.m_oName = XmlName{ENamespace::W, L"r"};
                return m_fRuns(size, run.m_sXml);
            }
            default:
                return kRecordSkip;
            }
        });
    }

    // The property items of one property set.
    template <class Pr> int ReadFields(int32_t length, Pr& properties);
    template <class T> int ReadValue(int32_t length, T& element);
    int ReadBreak(int32_t length, CBrk& brk);
    int ReadColumns(int32_t length, CMcs& columns);
    int ReadControl(int32_t length, CCtrlPr& control);
    template <class S> int ReadParts(int32_t length, S& structure);

    // An item holding run properties: the one place where the math readers
    // take run properties, which have no reader in this build yet, so the
    // record is refused rather than dropped.
    int ReadRunProperties(int32_t) { return kReadUnsupported; }

private:
    template <class T> static T& Push(ElementList& items)
    {
        auto element = std::make_unique<T>();
        T& ref = *element;
        items.push_back(std::move(element));
        return ref;
    }

    int ReadContentItem(uint8_t type, int32_t size, ElementList& items);
    int ReadRunBody(int32_t length, ElementList& items, CMRun* run);
    template <class Revision> int ReadRunRevision(int32_t length, Revision& revision);
    template <class Revision> int ReadControlRevision(int32_t length, Revision& revision);
    template <class L, class Pr> int ReadList(int32_t length, L& list, MathContentType properties);
    int ReadCells(int32_t length, CMr& row);

    CRecordReader& m_oReader;
    const MathRunReader& m_fRuns;
};

// Finds the field an item's type names and reads it.
class CFieldReader
{
public:
    CFieldReader(CMathRecordReader& reader, uint8_t type, int32_t size)
        : m_oReader(reader), m_nType(type), m_nSize(size)
    {
    }

    template <class T> void Value(MathPropertyType type, NSCommon::nullable<T>& slot)
    {
        if (Takes(type))
            m_nResult = m_oReader.ReadValue(m_nSize, slot.Init());
    }
    template <class T> void ValueOnWhenEmpty(MathPropertyType type, NSCommon::nullable<T>& slot)
    {
        Value(type, slot);
    }
    void Break(NSCommon::nullable<CBrk>& slot)
    {
        if (Takes(MathPropertyType::Brk))
            m_nResult = m_oReader.ReadBreak(m_nSize, slot.Init());
    }
    void Control(NSCommon::nullable<CCtrlPr>& slot)
    {
        if (Takes(MathPropertyType::CtrlPr))
            m_nResult = m_oReader.ReadControl(m_nSize, slot.Init());
    }
    // The counts are the model's own, taken again from what is read.
    void Count(MathPropertyType) {}
    void Columns(NSCommon::nullable<CMcs>& slot)
    {
        if (Takes(MathPropertyType::Mcs))
            m_nResult = m_oReader.ReadColumns(m_nSize, slot.Init());
    }

    int Result() const { return m_nResult; }

private:
    bool Takes(MathPropertyType type)
    {
        if (m_bTaken || Type(type) != m_nType)
            return false;
        m_bTaken = true;
        return true;
    }

    CMathRecordReader& m_oReader;
    uint8_t m_nType;
    int32_t m_nSize;
    bool m_bTaken = false;
    int m_nResult = kRecordSkip;
};

// Finds the part of a structure an item's type names and reads it; a
// repeated part replaces the one before.
class CPartReader
{
public:
    CPartReader(CMathRecordReader& reader, uint8_t type, int32_t size)
        : m_oReader(reader), m_nType(type), m_nSize(size)
    {
    }

    template <class Pr> void Properties(MathContentType type, NSCommon::nullable<Pr>& slot)
    {
        if (Takes(type))
            m_nResult = m_oReader.ReadFields(m_nSize, slot.Init());
    }
    template <class A> void Argument(MathContentType type, NSCommon::nullable<A>& slot)
    {
        if (Takes(type))
            m_nResult = m_oReader.ReadContent(m_nSize, slot.Init().items);
    }

    int Result() const { return m_nResult; }

private:
    bool Takes(MathContentType type)
    {
        if (m_bTaken || Type(type) != m_nType)
            return false;
        m_bTaken = true;
        return true;
    }

    CMathRecordReader& m_oReader;
    uint8_t m_nType;
    int32_t m_nSize;
    bool m_bTaken = false;
    int m_nResult = kRecordSkip;
};

template <class Pr> int CMathRecordReader::ReadFields(int32_t length, Pr& properties)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        CFieldReader fields(*this, type, size);
        Fields(fields, properties);
        return fields.Result();
    });
}

template <class S> int CMathRecordReader::ReadParts(int32_t length, S& structure)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        CPartReader parts(*this, type, size);
        Parts(parts, structure);
        return parts.Result();
    });
}

// Property 0 of the list, read in the width the catalogue gives its type;
// a value of another size is passed over.
template <class T> int CMathRecordReader::ReadValue(int32_t length, T& element)
{
    using V = typename T::ValueType;
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        if (type != kMathValue)
            return kRecordSkip;
        if constexpr (std::is_same<V, SimpleTypes::CMChar>::value) {
            element.m_oVal.Init().FromString(stream.GetStringBytes(size));
        } else if constexpr (std::is_same<V, SimpleTypes::COnOff<>>::value) {
            if (size != 1)
                return kRecordSkip;
            element.m_oVal.Init().SetValue(stream.GetBool() ? SimpleTypes::onoffTrue
                                                            : SimpleTypes::onoffFalse);
        } else if constexpr (std::is_enum<typename V::ValueType>::value) {
            if (size != 1)
                return kRecordSkip;
            const int byte = stream.GetUChar();
            const int code = byte < EnumBytes<V>::kCount ? byte : EnumBytes<V>::kOther;
            element.m_oVal.Init().SetValue(static_cast<typename V::ValueType>(code));
        } else {
            if (size != 4)
                return kRecordSkip;
            // Through the value's own reading, which bounds it to its range.
            element.m_oVal.Init().FromString(NSCommon::IntToWide(stream.GetLong()));
        }
        return kRecordRead;
    });
}

int CMathRecordReader::ReadBreak(int32_t length, CBrk& brk)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadPropertiesLoop(length, [&](uint8_t type, int32_t size) {
        if (type != kMathAlnAt || size != 4)
            return kRecordSkip;
        const int32_t alignment = stream.GetLong();
        if (alignment != 0)
            brk.m_oAlnAt.Init().FromString(NSCommon::IntToWide(alignment));
        return kRecordRead;
    });
}

int CMathRecordReader::ReadColumns(int32_t length, CMcs& columns)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type != Type(MathContentType::Mc))
            return kRecordSkip;
        CMc& column = Push<CMc>(columns.items);
        return m_oReader.ReadRecordsLoop(size, [&](uint8_t inner, int32_t innerSize) {
            if (inner != Type(MathContentType::McPr))
                return kRecordSkip;
            return ReadFields(innerSize, column.m_oMcPr.Init());
        });
    });
}

template <class Revision> int CMathRecordReader::ReadControlRevision(int32_t length, Revision& revision)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    const int32_t start = stream.GetPosition();
    CRevisionAttributes attributes;
    ReadRevisionItems(stream, length, attributes);
    SetRevision(revision, attributes);
    stream.Seek(start);
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        return type == kMathRevisionRunProperties ? ReadRunProperties(size) : kRecordSkip;
    });
}

int CMathRecordReader::ReadControl(int32_t length, CCtrlPr& control)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<MathControlType>(type)) {
        case MathControlType::RunProperties:
            return ReadRunProperties(size);
        case MathControlType::Del:
            return ReadControlRevision(size, control.m_oDel.Init());
        case MathControlType::Ins:
            return ReadControlRevision(size, control.m_oIns.Init());
        default:
            return kRecordSkip;
        }
    });
}

template <class Revision> int CMathRecordReader::ReadRunRevision(int32_t length, Revision& revision)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    const int32_t start = stream.GetPosition();
    CRevisionAttributes attributes;
    ReadRevisionItems(stream, length, attributes);
    SetRevision(revision, attributes);
    stream.Seek(start);
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        return type == kMathRevisionContent ? ReadRunBody(size, revision.items, nullptr) : kRecordSkip;
    });
}

int CMathRecordReader::ReadRunBody(int32_t length, ElementList& items, CMRun* run)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<MathContentType>(type)) {
        case MathContentType::MRPr:
            return run != nullptr ? ReadFields(size, run->m_oMRPr.Init()) : kRecordSkip;
        case MathContentType::RunProperties:
            return ReadRunProperties(size);
        case MathContentType::Text: {
            CMText& text = Push<CMText>(items);
            const int result = m_oReader.ReadPropertiesLoop(size, [&](uint8_t property, int32_t valueSize) {
                if (property != kMathValue)
                    return kRecordSkip;
                text.m_sText += stream.GetStringBytes(valueSize);
                return kRecordRead;
            });
            // The binary keeps no xml:space; blanks at either end need it.
            const std::wstring& value = text.m_sText;
            if (!value.empty() && (IsBlankUnit(value.front()) || IsBlankUnit(value.back())))
                text.m_oSpace.Init().SetValue(SimpleTypes::xmlspacePreserve);
            return result;
        }
        case MathContentType::PageBreak:
            Push<CBr>(items).m_oType.Init().SetValue(SimpleTypes::brtypePage);
            return kRecordRead;
        case MathContentType::ColumnBreak:
            Push<CBr>(items).m_oType.Init().SetValue(SimpleTypes::brtypeColumn);
            return kRecordRead;
        case MathContentType::LineBreak:
            Push<CBr>(items);
            return kRecordRead;
        case MathContentType::Ins:
            return ReadRunRevision(size, Push<CMIns>(items));
        case MathContentType::Del:
            return ReadRunRevision(size, Push<CMDel>(items));
        default:
            return kRecordSkip;
        }
    });
}

int CMathRecordReader::ReadCells(int32_t length, CMr& row)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type != Type(MathContentType::Element))
            return kRecordSkip;
        if (row.argumentCount < std::numeric_limits<int32_t>::max())
            ++row.argumentCount;
        return ReadContent(size, Push<CMathE>(row.items).items);
    });
}

template <class L, class Pr>
int CMathRecordReader::ReadList(int32_t length, L& list, MathContentType properties)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type == Type(properties)) {
            // One property set, first; a later one replaces it.
            auto element = std::make_unique<Pr>();
            Pr& set = *element;
            ElementList& items = list.items;
            if (!items.empty() && items.front() && items.front()->getType() == Pr::kType)
                items.front() = std::move(element);
            else
                items.insert(items.begin(), std::move(element));
            return ReadFields(size, set);
        }
        if constexpr (std::is_same<L, CMatrix>::value) {
            if (type != Type(MathContentType::Mr))
                return kRecordSkip;
            if (list.rowCount < std::numeric_limits<int32_t>::max())
                ++list.rowCount;
            return ReadCells(size, Push<CMr>(list.items));
        } else {
            if (type != Type(MathContentType::Element))
                return kRecordSkip;
            if (list.argumentCount < std::numeric_limits<int32_t>::max())
                ++list.argumentCount;
            return ReadContent(size, Push<CMathE>(list.items).items);
        }
    });
}

int CMathRecordReader::ReadContentItem(uint8_t type, int32_t size, ElementList& items)
{
    switch (static_cast<MathContentType>(type)) {
    case MathContentType::MRun: {
        CMRun& run = Push<CMRun>(items);
        return ReadRunBody(size, run.items, &run);
    }
    case MathContentType::CtrlPr:
        return ReadControl(size, Push<CCtrlPr>(items));
    case MathContentType::OMath:
        return ReadContent(size, Push<COMath>(items).items);
    case MathContentType::OMathPara:
        return ReadParaBody(size, Push<COMathPara>(items).items);
    case MathContentType::ArgPr:
        return ReadFields(size, Push<CArgPr>(items));
    case MathContentType::Delimiter:
        return ReadList<CDelimiter, CDelimiterPr>(size, Push<CDelimiter>(items),
                                                  MathContentType::DelimiterPr);
    case MathContentType::EqArr:
        return ReadList<CEqArr, CEqArrPr>(size, Push<CEqArr>(items), MathContentType::EqArrPr);
    case MathContentType::Matrix:
        return ReadList<CMatrix, CMPr>(size, Push<CMatrix>(items), MathContentType::MPr);
    default:
        break;
    }
    int result = kRecordSkip;
    MathFields::AnyStructureRow([&](auto row) {
        using S = typename decltype(row)::Type;
        if (type != Type(row.kRecord))
            return false;
        result = ReadParts(size, Push<S>(items));
        return true;
    });
    return result;
}

} // namespace

int ReadParagraphMath(CRecordReader& reader, bool paragraph, int32_t length, std::wstring& out,
                      const MathRunReader& runs)
{
    CMathRecordReader math(reader, runs);
    if (paragraph) {
        COMathPara element;
        const int result = math.ReadParaBody(length, element.items);
        out += element.toXML();
        return result;
    }
    COMath element;
    const int result = math.ReadContent(length, element.items);
    out += element.toXML();
    return result;
}

} // namespace Document
} // namespace NSEditorBinary
