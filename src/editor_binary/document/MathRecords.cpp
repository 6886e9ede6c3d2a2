#include "editor_binary/document/MathReader.h"
#include "editor_binary/document/MathWriter.h"

#include "common/NumberText.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/PropertyRecordsReader.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/math/MathStructures.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/Run.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>

namespace NSEditorBinary {
namespace Document {

// One table per math property set and per structure, used both ways: the
// writer visits the parts in the order it writes them, the reader visits
// them to find the part an item's type names. A visitor V offers
//   Value(type, slot)           a one-value element (property record)
//   ValueOnWhenEmpty(type, slot) the same, on when the element has no value
//   Break(slot)                 m:brk
//   Control(slot)               m:ctrlPr (property 11)
//   Count(type)                 a column or row count of the owning list
//   Columns(slot)               m:mcs of a matrix
//   Properties(type, slot)      a structure's property set
//   Argument(type, slot)        a structure's argument
namespace MathFields {

using namespace OOX;
using namespace OOX::Logic;
using P = MathPropertyType;
using C = MathContentType;

template <class V> void Fields(V& v, CAccPr& p)
{
    v.Value(P::Chr, p.m_oChr);
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CBarPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::Pos, p.m_oPos);
}
template <class V> void Fields(V& v, CBorderBoxPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::HideBot, p.m_oHideBot);
    v.Value(P::HideLeft, p.m_oHideLeft);
    v.Value(P::HideRight, p.m_oHideRight);
    v.Value(P::HideTop, p.m_oHideTop);
    v.Value(P::StrikeBLTR, p.m_oStrikeBLTR);
    v.Value(P::StrikeH, p.m_oStrikeH);
    v.Value(P::StrikeTLBR, p.m_oStrikeTLBR);
    v.Value(P::StrikeV, p.m_oStrikeV);
}
template <class V> void Fields(V& v, CBoxPr& p)
{
    v.Value(P::Aln, p.m_oAln);
    v.Break(p.m_oBrk);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Diff, p.m_oDiff);
    v.Value(P::NoBreak, p.m_oNoBreak);
    v.Value(P::OpEmu, p.m_oOpEmu);
}
template <class V> void Fields(V& v, CDelimiterPr& p)
{
    v.Count(P::ColumnCount);
    v.Value(P::BegChr, p.m_oBegChr);
    v.Value(P::EndChr, p.m_oEndChr);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Grow, p.m_oGrow);
    v.Value(P::SepChr, p.m_oSepChr);
    v.Value(P::Shp, p.m_oShp);
}
template <class V> void Fields(V& v, CEqArrPr& p)
{
    v.Count(P::RowCount);
    v.Value(P::BaseJc, p.m_oBaseJc);
    v.Control(p.m_oCtrlPr);
    v.Value(P::MaxDist, p.m_oMaxDist);
    v.Value(P::ObjDist, p.m_oObjDist);
    v.Value(P::RSp, p.m_oRSp);
    v.Value(P::RSpRule, p.m_oRSpRule);
}
template <class V> void Fields(V& v, CFPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::Type, p.m_oType);
}
template <class V, EElementType N> void Fields(V& v, CMathControlProperties<N>& p)
{
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CGroupChrPr& p)
{
    v.Value(P::Chr, p.m_oChr);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Pos, p.m_oPos);
    v.Value(P::VertJc, p.m_oVertJc);
}
template <class V> void Fields(V& v, CMPr& p)
{
    v.Count(P::RowCount);
    v.Value(P::BaseJc, p.m_oBaseJc);
    v.Value(P::CGp, p.m_oCGp);
    v.Value(P::CGpRule, p.m_oCGpRule);
    v.Value(P::CSp, p.m_oCSp);
    v.Control(p.m_oCtrlPr);
    v.Columns(p.m_oMcs);
    v.Value(P::PlcHide, p.m_oPlcHide);
    v.Value(P::RSp, p.m_oRSp);
    v.Value(P::RSpRule, p.m_oRSpRule);
}
template <class V> void Fields(V& v, CMcPr& p)
{
    v.Value(P::McJc, p.m_oMcJc);
    v.Value(P::Count, p.m_oCount);
}
template <class V> void Fields(V& v, CNaryPr& p)
{
    v.Value(P::Chr, p.m_oChr);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Grow, p.m_oGrow);
    v.Value(P::LimLoc, p.m_oLimLoc);
    v.Value(P::SubHide, p.m_oSubHide);
    v.Value(P::SupHide, p.m_oSupHide);
}
template <class V> void Fields(V& v, COMathParaPr& p)
{
    v.Value(P::Jc, p.m_oMJc);
}
template <class V> void Fields(V& v, CPhantPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::Show, p.m_oShow);
    v.Value(P::Transp, p.m_oTransp);
    v.Value(P::ZeroAsc, p.m_oZeroAsc);
    v.Value(P::ZeroDesc, p.m_oZeroDesc);
    v.Value(P::ZeroWid, p.m_oZeroWid);
}
template <class V> void Fields(V& v, CRadPr& p)
{
    v.Value(P::DegHide, p.m_oDegHide);
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CMRPr& p)
{
    v.Value(P::Aln, p.m_oAln);
    v.Break(p.m_oBrk);
    v.ValueOnWhenEmpty(P::Lit, p.m_oLit);
    v.ValueOnWhenEmpty(P::Nor, p.m_oNor);
    v.Value(P::Scr, p.m_oScr);
    v.Value(P::Sty, p.m_oSty);
}
template <class V> void Fields(V& v, CSSubSupPr& p)
{
    v.Value(P::AlnScr, p.m_oAlnScr);
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CArgPr& p)
{
    v.Value(P::ArgSz, p.m_oArgSz);
}
// The document's math settings, in the order of the schema.
template <class V> void Fields(V& v, CMathPr& p)
{
    using S = MathSettingsType;
    v.Value(S::MathFont, p.m_oMathFont);
    v.Value(S::BrkBin, p.m_oBrkBin);
    v.Value(S::BrkBinSub, p.m_oBrkBinSub);
    v.Value(S::SmallFrac, p.m_oSmallFrac);
    v.Value(S::DispDef, p.m_oDispDef);
    v.Value(S::LMargin, p.m_oLMargin);
    v.Value(S::RMargin, p.m_oRMargin);
    v.Value(S::DefJc, p.m_oDefJc);
    v.Value(S::PreSp, p.m_oPreSp);
    v.Value(S::PostSp, p.m_oPostSp);
    v.Value(S::InterSp, p.m_oInterSp);
    v.Value(S::IntraSp, p.m_oIntraSp);
    v.Value(S::WrapIndent, p.m_oWrapIndent);
    v.Value(S::WrapRight, p.m_oWrapRight);
    v.Value(S::IntLim, p.m_oIntLim);
    v.Value(S::NaryLim, p.m_oNaryLim);
}

// The property record of a one-argument structure.
constexpr MathContentType OneArgumentProperties(EElementType type)
{
    switch (type) {
    case et_Logic_Acc:
        return C::AccPr;
    case et_Logic_Bar:
        return C::BarPr;
    case et_Logic_BorderBox:
        return C::BorderBoxPr;
    case et_Logic_Box:
        return C::BoxPr;
    case et_Logic_GroupChr:
        return C::GroupChrPr;
    default:
        return C::PhantPr;
    }
}

// Structures of fixed parts, in the order they are written.
template <class V, EElementType N, class Pr> void Parts(V& v, CMathOneArgument<N, Pr>& s)
{
    v.Properties(OneArgumentProperties(N), s.m_oPr);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CFraction& s)
{
    v.Properties(C::FPr, s.m_oFPr);
    v.Argument(C::Den, s.m_oDen);
    v.Argument(C::Num, s.m_oNum);
}
template <class V> void Parts(V& v, CFunc& s)
{
    v.Properties(C::FuncPr, s.m_oFuncPr);
    v.Argument(C::Element, s.m_oElement);
    v.Argument(C::FName, s.m_oFName);
}
template <class V, EElementType N, class Pr> void Parts(V& v, CMathLimit<N, Pr>& s)
{
    v.Properties(N == et_Logic_LimLow ? C::LimLowPr : C::LimUppPr, s.m_oPr);
    v.Argument(C::Element, s.m_oElement);
    v.Argument(C::Lim, s.m_oLim);
}
template <class V> void Parts(V& v, CNary& s)
{
    v.Properties(C::NaryPr, s.m_oNaryPr);
    v.Argument(C::Sub, s.m_oSub);
    v.Argument(C::Sup, s.m_oSup);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CRad& s)
{
    v.Properties(C::RadPr, s.m_oRadPr);
    v.Argument(C::Deg, s.m_oDeg);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSPre& s)
{
    v.Properties(C::SPrePr, s.m_oSPrePr);
    v.Argument(C::Sub, s.m_oSub);
    v.Argument(C::Sup, s.m_oSup);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSSub& s)
{
    v.Properties(C::SSubPr, s.m_oPr);
    v.Argument(C::Sub, s.m_oScript);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSSubSup& s)
{
    v.Properties(C::SSubSupPr, s.m_oSSubSupPr);
    v.Argument(C::Sub, s.m_oSub);
    v.Argument(C::Sup, s.m_oSup);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSSup& s)
{
    v.Properties(C::SSupPr, s.m_oPr);
    v.Argument(C::Element, s.m_oElement);
    v.Argument(C::Sup, s.m_oScript);
}

// A structure class and its content record.
template <class S, MathContentType R> struct StructureRow
{
    using Type = S;
    static constexpr MathContentType kRecord = R;
};

using StructureRows =
    std::tuple<StructureRow<CAcc, C::Acc>, StructureRow<CBar, C::Bar>, StructureRow<CBorderBox, C::BorderBox>,
               StructureRow<CBox, C::Box>, StructureRow<CFraction, C::Fraction>, StructureRow<CFunc, C::Func>,
               StructureRow<CGroupChr, C::GroupChr>, StructureRow<CLimLow, C::LimLow>,
               StructureRow<CLimUpp, C::LimUpp>, StructureRow<CNary, C::Nary>, StructureRow<CPhant, C::Phant>,
               StructureRow<CRad, C::Rad>, StructureRow<CSPre, C::SPre>, StructureRow<CSSub, C::SSub>,
               StructureRow<CSSubSup, C::SSubSup>, StructureRow<CSSup, C::SSup>>;

// Calls f(row) for each row until f answers true; true when one did.
template <class F, std::size_t I = 0> bool AnyStructureRow(F&& f)
{
    if constexpr (I == std::tuple_size<StructureRows>::value) {
        return false;
    } else {
        if (f(std::tuple_element_t<I, StructureRows>()))
            return true;
        return AnyStructureRow<F, I + 1>(std::forward<F>(f));
    }
}

} // namespace MathFields

// ------------------------------------------------------------------ writing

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
// catalogue's bytes), a length in fixed-point millimetres, or a LONG.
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
    } else if constexpr (std::is_base_of<SimpleTypes::CUniversalMeasure, V>::value) {
        stream.WriteBYTE(kMathValue);
        stream.WriteBYTE(Type(PropertyLengthKind::Double));
        stream.WriteDouble(PointsToMm(value.ToPoints()));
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

    template <class E, class T> void Value(E type, const NSCommon::nullable<T>& slot)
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
            m_oWriter.WriteControl(Type(MathPropertyType::CtrlPr), *slot);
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
    template <class E, class T>
    void WriteValueItem(E type, const NSCommon::nullable<T>& slot, bool onWhenEmpty)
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

void CMathWriter::WriteRunProperties(uint8_t type, const CRunProperty& properties)
{
    const int32_t at = WriteItemStart(type);
    m_oRunProperties.Write(properties);
    WriteItemEnd(at);
}

void WriteMathSettings(CBinaryStreamWriter& stream, const CMathPr& settings)
{
    CMathWriter writer(stream, nullptr);
    CFieldWriter fields(writer);
    Fields(fields, const_cast<CMathPr&>(settings));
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
            WriteElement(*item);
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
            WriteElement(*item);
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

void CMathWriter::WriteControl(uint8_t type, const CCtrlPr& control)
{
    const int32_t at = WriteItemStart(type);
    if (control.m_oRPr.IsInit())
        WriteRunProperties(Type(MathControlType::RunProperties), *control.m_oRPr);
    if (control.m_oDel.IsInit())
        WriteControlRevision(*this, MathControlType::Del, *control.m_oDel);
    if (control.m_oIns.IsInit())
        WriteControlRevision(*this, MathControlType::Ins, *control.m_oIns);
    WriteItemEnd(at);
}

void CMathWriter::WriteElement(const WritingElement& element)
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
    case et_Logic_CtrlPr:
        WriteControl(Type(MathContentType::CtrlPr), static_cast<const CCtrlPr&>(element));
        return;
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

// ------------------------------------------------------------------ reading

namespace {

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
template <> struct EnumBytes<SimpleTypes::CBreakBin>
{
    static constexpr int kCount = 3, kOther = SimpleTypes::breakbinRepeat;
};
template <> struct EnumBytes<SimpleTypes::CBreakBinSub>
{
    static constexpr int kCount = 3, kOther = SimpleTypes::breakbinsubMinusMinus;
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
    CMathRecordReader(CRecordReader& reader, const MathRunReader& runs, std::set<std::wstring>* usedFonts)
        : m_oReader(reader), m_fRuns(runs), m_pUsedFonts(usedFonts)
    {
    }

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
    // take them. The run-properties reader writes its w:rPr, which the model
    // reads as it reads any document, so the records have one reading and
    // every text one escaper. A list that sets nothing gives no w:rPr unless
    // always (a revision's former properties were there, even if empty).
    int ReadRunProperties(int32_t length, NSCommon::nullable<CRunProperty>& slot, bool always);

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
    std::set<std::wstring>* m_pUsedFonts;
};

// Finds the field an item's type names and reads it.
class CFieldReader
{
public:
    CFieldReader(CMathRecordReader& reader, uint8_t type, int32_t size)
        : m_oReader(reader), m_nType(type), m_nSize(size)
    {
    }

    template <class E, class T> void Value(E type, NSCommon::nullable<T>& slot)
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
    template <class E> bool Takes(E type)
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
        } else if constexpr (std::is_base_of<SimpleTypes::CUniversalMeasure, V>::value) {
            if (size != 4)
                return kRecordSkip;
            // Whole twips to the nearest: truncating would turn the 57 twips
            // written as 1.00541 mm into 56.
            element.m_oVal.Init().FromString(
                NSCommon::IntToWide(NSCommon::RoundToInt32(stream.GetDouble() * 1440.0 / 25.4)));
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
        return type == kMathRevisionRunProperties ? ReadRunProperties(size, revision.m_oRPr, true)
                                                  : kRecordSkip;
    });
}

int CMathRecordReader::ReadControl(int32_t length, CCtrlPr& control)
{
    return m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<MathControlType>(type)) {
        case MathControlType::RunProperties:
            return ReadRunProperties(size, control.m_oRPr, false);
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
            // Content under revision has no run properties of its own.
            return run != nullptr ? ReadRunProperties(size, run->m_oRPr, false) : kRecordSkip;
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

int CMathRecordReader::ReadRunProperties(int32_t length, NSCommon::nullable<CRunProperty>& slot, bool always)
{
    CPropertyRecordsReader properties(m_oReader);
    CRunPropertiesRecord record;
    const int result = properties.ReadRunProperties(length, record);
    if (!record.HasProperties() && !always)
        return result;
    std::wstring xml;
    record.Write(xml, m_pUsedFonts);
    // A later list of the same place replaces the earlier one.
    slot.reset();
    ReadXmlThroughReader(xml, [&slot](XmlUtils::CXmlLiteReader& reader) { slot.Init().fromXML(reader); });
    return result;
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
                      const MathRunReader& runs, std::set<std::wstring>* usedFonts)
{
    CMathRecordReader math(reader, runs, usedFonts);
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

int ReadMathSettings(CRecordReader& reader, int32_t length, std::wstring& out)
{
    const MathRunReader noRuns;
    CMathRecordReader math(reader, noRuns, nullptr);
    CMathPr settings;
    const int result = math.ReadFields(length, settings);
    out += settings.toXML();
    return result;
}

} // namespace Document
} // namespace NSEditorBinary
