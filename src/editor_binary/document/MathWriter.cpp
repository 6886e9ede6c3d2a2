#include "editor_binary/document/MathWriter.h"

#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/MathFields.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/Run.h"

#include <algorithm>
#include <limits>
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

// Marks that hold no text: the records have no place for them.
bool IsMarkWithoutText(EElementType type)
{
    switch (type) {
    case et_Logic_BookmarkStart:
    case et_Logic_BookmarkEnd:
    case et_Logic_ProofErr:
    case et_Logic_PermStart:
    case et_Logic_PermEnd:
        return true;
    default:
        return false;
    }
}

std::wstring NameOf(const WritingElement& element)
{
    if (element.getType() == et_Logic_RawElement)
        return static_cast<const CRawElement&>(element).m_oName.local;
    const std::wstring xml = element.toXML();
    const std::size_t end = xml.find_first_of(L" />", 1);
    return xml.substr(xml.empty() ? 0 : 1, end == std::wstring::npos ? 64 : end - 1);
}

int32_t ClampedLong(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void WriteByteProperty(CBinaryStreamWriter& stream, uint8_t property, uint8_t value)
{
    stream.WriteBYTE(property);
    stream.WriteBYTE(Type(PropertyLengthKind::Byte));
    stream.WriteBYTE(value);
}

void WriteLongProperty(CBinaryStreamWriter& stream, uint8_t property, int32_t value)
{
    stream.WriteBYTE(property);
    stream.WriteBYTE(Type(PropertyLengthKind::Long));
    stream.WriteLONG(value);
}

void WriteTextProperty(CBinaryStreamWriter& stream, uint8_t property, const std::wstring& text)
{
    stream.WriteBYTE(property);
    stream.WriteBYTE(Type(PropertyLengthKind::Variable));
    stream.WriteStringWithByteLength(text);
}

// The value of a one-value element as property 0, in the kind of its type:
// a text, an on/off or enumeration byte (the enumerations' codes are the
// catalogue's bytes), or a LONG.
template <class T> void WriteValue(CBinaryStreamWriter& stream, const T& element, bool onWhenEmpty)
{
    using V = typename T::ValueType;
    if (!element.m_oVal.IsInit()) {
        if (onWhenEmpty)
            WriteByteProperty(stream, kMathValue, 1);
        return;
    }
    const V& value = *element.m_oVal;
    if constexpr (std::is_same<V, SimpleTypes::CMChar>::value) {
        WriteTextProperty(stream, kMathValue, value.GetValue());
    } else if constexpr (std::is_same<V, SimpleTypes::COnOff<>>::value) {
        WriteByteProperty(stream, kMathValue, value.GetValue() == SimpleTypes::onoffTrue ? 1 : 0);
    } else if constexpr (std::is_enum<typename V::ValueType>::value) {
        WriteByteProperty(stream, kMathValue, static_cast<uint8_t>(value.GetValue()));
    } else {
        WriteLongProperty(stream, kMathValue, ClampedLong(value.GetValue()));
    }
}

// The property items of one property set.
class CFieldWriter
{
public:
    explicit CFieldWriter(CMathWriter& writer, int32_t count = 0, const CMatrix* matrix = nullptr)
        : m_oWriter(writer), m_nCount(count), m_pMatrix(matrix)
    {
    }

    template <class T> void Value(MathPropertyType type, const NSCommon::nullable<T>& slot)
    {
        WriteValueItem(type, slot, false);
    }
    template <class T> void ValueOnWhenEmpty(MathPropertyType type, const NSCommon::nullable<T>& slot)
    {
        WriteValueItem(type, slot, true);
    }
    void Break(const NSCommon::nullable<CBrk>& slot)
    {
        if (!slot.IsInit())
            return;
        const int32_t at = m_oWriter.WriteItemStart(Type(MathPropertyType::Brk));
        if (slot->m_oAlnAt.IsInit())
            WriteLongProperty(m_oWriter.Stream(), kMathAlnAt, ClampedLong(slot->m_oAlnAt->GetValue()));
        else
            WriteByteProperty(m_oWriter.Stream(), kMathValue, 0);
        m_oWriter.WriteItemEnd(at);
    }
    void Control(const NSCommon::nullable<CCtrlPr>& slot)
    {
        if (slot.IsInit())
            m_oWriter.WriteElementAs(Type(MathPropertyType::CtrlPr), *slot);
    }
    void Count(MathPropertyType type)
    {
        if (m_nCount == 0)
            return;
        const int32_t at = m_oWriter.WriteItemStart(Type(type));
        WriteLongProperty(m_oWriter.Stream(), kMathValue, m_nCount);
        m_oWriter.WriteItemEnd(at);
    }
    void Columns(const NSCommon::nullable<CMcs>& slot);

private:
    template <class T>
    void WriteValueItem(MathPropertyType type, const NSCommon::nullable<T>& slot, bool onWhenEmpty)
    {
        if (!slot.IsInit())
            return;
        const int32_t at = m_oWriter.WriteItemStart(Type(type));
        WriteValue(m_oWriter.Stream(), *slot, onWhenEmpty);
        m_oWriter.WriteItemEnd(at);
    }

    CMathWriter& m_oWriter;
    int32_t m_nCount;
    const CMatrix* m_pMatrix;
};

// A property set as a record of type; the tables visit mutable objects, and
// this visitor only reads them.
template <class Pr>
void WritePropertySet(CMathWriter& writer, uint8_t type, const Pr& properties, int32_t count = 0,
                      const CMatrix* matrix = nullptr)
{
    const int32_t at = writer.WriteItemStart(type);
    CFieldWriter fields(writer, count, matrix);
    Fields(fields, const_cast<Pr&>(properties));
    writer.WriteItemEnd(at);
}

void CFieldWriter::Columns(const NSCommon::nullable<CMcs>& slot)
{
    if (slot.IsInit()) {
        const int32_t at = m_oWriter.WriteItemStart(Type(MathPropertyType::Mcs));
        for (const auto& item : slot->items) {
            if (!item || item->getType() != et_Logic_Mc)
                continue;
            const int32_t column = m_oWriter.WriteItemStart(Type(MathContentType::Mc));
            const auto& mc = static_cast<const CMc&>(*item);
            if (mc.m_oMcPr.IsInit())
                WritePropertySet(m_oWriter, Type(MathContentType::McPr), *mc.m_oMcPr);
            m_oWriter.WriteItemEnd(column);
        }
        m_oWriter.WriteItemEnd(at);
        return;
    }
    // Without column groups, one group as wide as the matrix, so that a
    // reader knows the columns before the rows. Counts are at least 1: an
    // empty matrix gets none.
    const int32_t columns = m_pMatrix != nullptr ? m_pMatrix->ColumnCount() : 0;
    if (columns <= 0)
        return;
    const int32_t at = m_oWriter.WriteItemStart(Type(MathPropertyType::Mcs));
    const int32_t column = m_oWriter.WriteItemStart(Type(MathContentType::Mc));
    const int32_t properties = m_oWriter.WriteItemStart(Type(MathContentType::McPr));
    const int32_t count = m_oWriter.WriteItemStart(Type(MathPropertyType::Count));
    WriteLongProperty(m_oWriter.Stream(), kMathValue, columns);
    m_oWriter.WriteItemEnd(count);
    m_oWriter.WriteItemEnd(properties);
    m_oWriter.WriteItemEnd(column);
    m_oWriter.WriteItemEnd(at);
}

// The parts of a structure: its property set and its arguments.
class CPartWriter
{
public:
    explicit CPartWriter(CMathWriter& writer) : m_oWriter(writer) {}

    template <class Pr> void Properties(MathContentType type, const NSCommon::nullable<Pr>& slot)
    {
        if (slot.IsInit())
            WritePropertySet(m_oWriter, Type(type), *slot);
    }
    template <class A> void Argument(MathContentType type, const NSCommon::nullable<A>& slot)
    {
        if (!slot.IsInit())
            return;
        const int32_t at = m_oWriter.WriteItemStart(Type(type));
        m_oWriter.WriteContent(slot->items);
        m_oWriter.WriteItemEnd(at);
    }

private:
    CMathWriter& m_oWriter;
};

template <class Revision>
void WriteRunRevision(CMathWriter& writer, MathContentType type, const Revision& revision)
{
    const int32_t at = writer.WriteItemStart(Type(type));
    WriteRevisionItems(writer.Stream(), revision.m_sAuthor, revision.m_oDate, revision.m_oId,
                       revision.m_sUserId);
    const int32_t content = writer.WriteItemStart(kMathRevisionContent);
    writer.WriteRunBody(revision.items);
    writer.WriteItemEnd(content);
    writer.WriteItemEnd(at);
}

template <class Revision>
void WriteControlRevision(CMathWriter& writer, MathControlType type, const Revision& revision)
{
    const int32_t at = writer.WriteItemStart(Type(type));
    WriteRevisionItems(writer.Stream(), revision.m_sAuthor, revision.m_oDate, revision.m_oId,
                       revision.m_sUserId);
    if (revision.m_oRPr.IsInit())
        writer.WriteRunProperties(kMathRevisionRunProperties, *revision.m_oRPr);
    writer.WriteItemEnd(at);
}

void WriteEmpty(CMathWriter& writer, MathContentType type)
{
    writer.WriteItemEnd(writer.WriteItemStart(Type(type)));
}

} // namespace

void CMathWriter::Refuse(const std::wstring& element)
{
    if (m_sRefused.empty())
        m_sRefused = element.empty() ? L"math content" : element;
}

void CMathWriter::WriteRunProperties(uint8_t, const CRunProperty&)
{
    // Run properties join the math records with the run-properties writer;
    // until then they are left out here, as for every other run.
}

void CMathWriter::WriteParagraphMath(const WritingElement& math)
{
    const EElementType type = math.getType();
    if (type == et_m_oMath) {
        const int32_t at = WriteItemStart(Type(ParagraphContentType::Math));
        WriteContent(static_cast<const COMath&>(math).items);
        WriteItemEnd(at);
    } else if (type == et_Logic_OMathPara) {
        const int32_t at = WriteItemStart(Type(ParagraphContentType::MathPara));
        WriteMathPara(static_cast<const COMathPara&>(math).items);
        WriteItemEnd(at);
    } else {
        Refuse(NameOf(math));
    }
}

void CMathWriter::WriteMathPara(const ElementList& items)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        switch (item->getType()) {
        case et_m_oMath:
        case et_Logic_OMathParaPr:
            WriteElementAs(0, *item);
            break;
        case et_Logic_Run:
            m_fRuns(Type(MathContentType::Run), static_cast<const CRun&>(*item));
            break;
        default:
            if (!IsMarkWithoutText(item->getType()))
                Refuse(NameOf(*item));
            break;
        }
    }
}

void CMathWriter::WriteContent(const ElementList& items)
{
    for (const auto& item : items)
        if (item)
            WriteElementAs(0, *item);
}

void CMathWriter::WriteRunBody(const ElementList& items)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        switch (item->getType()) {
        case et_Logic_MText: {
            const int32_t at = WriteItemStart(Type(MathContentType::Text));
            const std::wstring& text = static_cast<const CMText&>(*item).m_sText;
            if (!text.empty())
                WriteTextProperty(m_oStream, kMathValue, text);
            WriteItemEnd(at);
            break;
        }
        case et_Logic_Br:
            switch (static_cast<const CBr&>(*item).GetBreakType()) {
            case SimpleTypes::brtypePage:
                WriteEmpty(*this, MathContentType::PageBreak);
                break;
            case SimpleTypes::brtypeColumn:
                WriteEmpty(*this, MathContentType::ColumnBreak);
                break;
            default:
                WriteEmpty(*this, MathContentType::LineBreak);
                break;
            }
            break;
        case et_Logic_MIns:
            WriteRunRevision(*this, MathContentType::Ins, static_cast<const CMIns&>(*item));
            break;
        case et_Logic_MDel:
            WriteRunRevision(*this, MathContentType::Del, static_cast<const CMDel&>(*item));
            break;
        default:
            if (!IsMarkWithoutText(item->getType()))
                Refuse(NameOf(*item));
            break;
        }
    }
}

void CMathWriter::WriteElementAs(uint8_t propertyType, const WritingElement& element)
{
    const EElementType type = element.getType();
    switch (type) {
    case et_Logic_MRun: {
        const auto& run = static_cast<const CMRun&>(element);
        const int32_t at = WriteItemStart(Type(MathContentType::MRun));
        if (run.m_oMRPr.IsInit())
            WritePropertySet(*this, Type(MathContentType::MRPr), *run.m_oMRPr);
        if (run.m_oRPr.IsInit())
            WriteRunProperties(Type(MathContentType::RunProperties), *run.m_oRPr);
        WriteRunBody(run.items);
        WriteItemEnd(at);
        return;
    }
    case et_Logic_CtrlPr: {
        // In math content a record of its own; in a property set, property
        // 11 (propertyType).
        const auto& control = static_cast<const CCtrlPr&>(element);
        const int32_t at = WriteItemStart(propertyType != 0 ? propertyType : Type(MathContentType::CtrlPr));
        if (control.m_oRPr.IsInit())
            WriteRunProperties(Type(MathControlType::RunProperties), *control.m_oRPr);
        if (control.m_oDel.IsInit())
            WriteControlRevision(*this, MathControlType::Del, *control.m_oDel);
        if (control.m_oIns.IsInit())
            WriteControlRevision(*this, MathControlType::Ins, *control.m_oIns);
        WriteItemEnd(at);
        return;
    }
    case et_m_oMath: {
        const int32_t at = WriteItemStart(Type(MathContentType::OMath));
        WriteContent(static_cast<const COMath&>(element).items);
        WriteItemEnd(at);
        return;
    }
    case et_Logic_OMathPara: {
        const int32_t at = WriteItemStart(Type(MathContentType::OMathPara));
        WriteMathPara(static_cast<const COMathPara&>(element).items);
        WriteItemEnd(at);
        return;
    }
    case et_Logic_OMathParaPr:
        WritePropertySet(*this, Type(MathContentType::OMathParaPr),
                         static_cast<const COMathParaPr&>(element));
        return;
    case et_Logic_ArgPr:
        WritePropertySet(*this, Type(MathContentType::ArgPr), static_cast<const CArgPr&>(element));
        return;
    case et_Logic_Delimiter: {
        const auto& list = static_cast<const CDelimiter&>(element);
        WriteList<CDelimiterPr>(list, MathContentType::Delimiter, MathContentType::DelimiterPr,
                                list.argumentCount, nullptr);
        return;
    }
    case et_Logic_EqArr: {
        const auto& list = static_cast<const CEqArr&>(element);
        WriteList<CEqArrPr>(list, MathContentType::EqArr, MathContentType::EqArrPr, list.argumentCount,
                            nullptr);
        return;
    }
    case et_Logic_Matrix: {
        const auto& list = static_cast<const CMatrix&>(element);
        WriteList<CMPr>(list, MathContentType::Matrix, MathContentType::MPr, list.rowCount, &list);
        return;
    }
    default:
        break;
    }
    const bool structure = MathFields::AnyStructureRow([&](auto row) {
        using S = typename decltype(row)::Type;
        if (type != S::kType)
            return false;
        const int32_t at = WriteItemStart(Type(row.kRecord));
        CPartWriter parts(*this);
        Parts(parts, const_cast<S&>(static_cast<const S&>(element)));
        WriteItemEnd(at);
        return true;
    });
    if (!structure && !IsMarkWithoutText(type))
        Refuse(NameOf(element));
}

template <class Pr>
void CMathWriter::WriteList(const WritingElementWithChilds<WritingElement>& list, MathContentType record,
                            MathContentType properties, int32_t count, const CMatrix* matrix)
{
    const int32_t at = WriteItemStart(Type(record));
    for (const auto& item : list.items) {
        if (!item)
            continue;
        const EElementType type = item->getType();
        if (type == Pr::kType) {
            WritePropertySet(*this, Type(properties), static_cast<const Pr&>(*item), count, matrix);
        } else if (type == et_m_e) {
            const int32_t argument = WriteItemStart(Type(MathContentType::Element));
            WriteContent(static_cast<const CMathE&>(*item).items);
            WriteItemEnd(argument);
        } else if (type == et_Logic_Mr) {
            const int32_t row = WriteItemStart(Type(MathContentType::Mr));
            for (const auto& cell : static_cast<const CMr&>(*item).items) {
                if (!cell || cell->getType() != et_m_e)
                    continue;
                const int32_t argument = WriteItemStart(Type(MathContentType::Element));
                WriteContent(static_cast<const CMathE&>(*cell).items);
                WriteItemEnd(argument);
            }
            WriteItemEnd(row);
        }
    }
    WriteItemEnd(at);
}

} // namespace Document
} // namespace NSEditorBinary
