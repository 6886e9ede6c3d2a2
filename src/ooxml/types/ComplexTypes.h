#pragma once
// Elements that carry nothing but attributes (w:color, w:rFonts, w:shd, w:u,
// w:lang, a form field's help text, ...) are held as small complex types. A
// complex type reads its attributes from the pull reader or from a node and
// writes them back as one attribute text, "name="value" " per attribute that
// is set; the owning element writes its own name before that text and "/>"
// after it. The element name is the owner's business, never the type's.
//
// Each type lists its attributes once, in member order, through
// ForEachMember(f), which calls f(namespace, local name, member); both
// readers are built on that list. An attribute with a name the type does not
// list is ignored; a value that does not parse takes what its value class
// makes of it. Reading a second time replaces what the new input names and
// keeps the rest. Copies are deep (every member is a value or a holder).
#include "common/Nullable.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SectionTypes.h"
#include "ooxml/types/WordEnums.h"
#include "ooxml/types/WritingElement.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

namespace SimpleTypes {

// A relationship identifier ("r:id", "r:embed", ...): the attribute's text,
// kept exactly as read (no check of the "rId" form), so the reference still
// names the relationship that the part's .rels gives.
class CRelationshipId
{
public:
    CRelationshipId() = default;
    explicit CRelationshipId(const std::wstring& text) : m_sValue(text) {}

    std::wstring FromString(const std::wstring& text)
    {
        m_sValue = text;
        return m_sValue;
    }
    std::wstring ToString() const { return m_sValue; }
    const std::wstring& GetValue() const { return m_sValue; }

private:
    std::wstring m_sValue;
};

} // namespace SimpleTypes

namespace ComplexTypes {

class ComplexType
{
public:
    ComplexType() = default;
    virtual ~ComplexType() = default;

    // Reads the node's attributes.
    virtual void FromXML(const XmlUtils::CXmlNode& node) = 0;
    // The attribute text: "name="value" " per set attribute, or empty text.
    virtual std::wstring ToString() const = 0;
    // Reads the attributes of the element the reader stands on, then passes
    // over whatever it contains: the reader ends on the end tag, or stays on
    // the start tag of an empty element.
    virtual void FromXML(XmlUtils::CXmlLiteReader& reader);
    // Reads the attributes; the reader is back on the element afterwards.
    virtual void ReadAttributes(XmlUtils::CXmlLiteReader& reader) = 0;

protected:
    ComplexType(const ComplexType&) = default;
    ComplexType& operator=(const ComplexType&) = default;
};

// Setting a member from attribute text: a holder gets a new value, a member
// that is always present parses the text in place.
template <class T> void SetFromText(NSCommon::nullable<T>& member, const std::wstring& text)
{
    member = text;
}
template <class T> void SetFromText(T& member, const std::wstring& text)
{
    member.FromString(text);
}

// The two readers of anything that lists its attributes with
// ForEachMember(f). From a node each listed attribute is looked up; from the
// pull reader each attribute of the element is matched against the list.
template <class T> void ReadNodeAttributes(const XmlUtils::CXmlNode& node, T& object)
{
    object.ForEachMember([&node](OOX::ENamespace ns, const wchar_t* local, auto& member) {
        std::wstring value;
        if (OOX::GetNodeAttribute(node, ns, local, value))
            SetFromText(member, value);
    });
}

template <class T> void ReadReaderAttributes(XmlUtils::CXmlLiteReader& reader, T& object)
{
    // Names are matched as the reader holds them; only a value the list
    // takes is decoded.
    OOX::ForEachAttributeView(reader, [&](const OOX::XmlNameView& name) {
        object.ForEachMember([&](OOX::ENamespace ns, const wchar_t* local, auto& member) {
            if (name.Is(ns, local))
                SetFromText(member, reader.GetNodeValue());
        });
    });
}

// The text of an attribute value as the writers put it: a colour as RRGGBB
// or "auto", text as it is, anything else as its value class prints it.
inline const std::wstring& AttributeText(const std::wstring& value)
{
    return value;
}
template <class T> std::wstring AttributeText(const T& value)
{
    return value.ToString();
}
template <SimpleTypes::EHexColor D> std::wstring AttributeText(const SimpleTypes::CHexColor<D>& value)
{
    return value.ToRgbString();
}

// Writers of one listed member, escaped once (OOX::WriteAttribute): a plain
// member always holds a value, a holder that is empty writes nothing.
template <class Out, class T>
void WriteMember(Out& out, OOX::ENamespace ns, const wchar_t* local, const T& member)
{
    OOX::WriteAttribute(out, ns, local, AttributeText(member));
}
template <class Out, class T>
void WriteMember(Out& out, OOX::ENamespace ns, const wchar_t* local, const NSCommon::nullable<T>& member)
{
    if (member.IsInit())
        OOX::WriteAttribute(out, ns, local, AttributeText(*member));
}

// The attribute text of anything that lists its attributes with
// ForEachMember(f): "p:name="value" " per held member, in list order.
// The same for the members another list names: list(object, f) calls f as
// ForEachMember does (a type that reads more names than it writes).
template <class T, class List> std::wstring ListedAttributeText(const T& object, List list)
{
    std::wstring out;
    list(const_cast<T&>(object), [&out](OOX::ENamespace ns, const wchar_t* local, const auto& member) {
        WriteMember(out, ns, local, member);
    });
    return out;
}
template <class T> std::wstring MemberAttributeText(const T& object)
{
    return ListedAttributeText(object, [](T& o, auto&& f) { o.ForEachMember(f); });
}

// A complex type whose attribute list drives both readers and the writer.
// Some write their last attribute without the trailing blank (TrailingBlank
// clear), as their owners expect.
template <class Derived, bool TrailingBlank = true> class CAttributeSet : public ComplexType
{
public:
    using ComplexType::FromXML;

    void FromXML(const XmlUtils::CXmlNode& node) override
    {
        ReadNodeAttributes(node, static_cast<Derived&>(*this));
    }
    void ReadAttributes(XmlUtils::CXmlLiteReader& reader) override
    {
        ReadReaderAttributes(reader, static_cast<Derived&>(*this));
    }
    std::wstring ToString() const override
    {
        std::wstring out = MemberAttributeText(static_cast<const Derived&>(*this));
        if (!TrailingBlank && !out.empty())
            out.pop_back();
        return out;
    }
    // The same text written straight into the sink.
    void WriteAttributes(XmlUtils::CXmlSink& out) const
    {
        const std::size_t start = out.size();
        const_cast<Derived&>(static_cast<const Derived&>(*this))
            .ForEachMember([&out](OOX::ENamespace ns, const wchar_t* local, const auto& member) {
                WriteMember(out, ns, local, member);
            });
        if (!TrailingBlank && out.size() > start)
            out.Truncate(out.size() - 1);
    }
    static constexpr bool kTrailingBlank = TrailingBlank;

protected:
    CAttributeSet() = default;
    CAttributeSet(const CAttributeSet&) = default;
    CAttributeSet& operator=(const CAttributeSet&) = default;
};

// Writers of one attribute under a literal name, for the types whose
// attribute text is not their member list.
template <class T>
void WriteValue(std::wstring& out, const wchar_t* name, const NSCommon::nullable<T>& member)
{
    if (member.IsInit())
        OOX::WriteAttribute(out, name, AttributeText(*member));
}
// A colour as RRGGBB or "auto".
template <class T>
void WriteColor(std::wstring& out, const wchar_t* name, const NSCommon::nullable<T>& member)
{
    if (member.IsInit())
        OOX::WriteAttribute(out, name, member->ToRgbString());
}

// True when T's attribute text is its CAttributeSet's own (no class between
// overrides ToString), so the writer may put it straight into the sink.
template <class T, class = void> struct WritesOwnAttributeSet : std::false_type
{
};
template <class T>
struct WritesOwnAttributeSet<T, std::void_t<decltype(T::kTrailingBlank)>>
    : std::is_same<decltype(&T::ToString), std::wstring (CAttributeSet<T, T::kTrailingBlank>::*)() const>
{
};

// The constructors every complex type offers: empty, from a node, from the
// pull reader standing on the element's start tag.
#define DORVEX_COMPLEX_TYPE_CONSTRUCTORS(Class)                                                              \
    Class() = default;                                                                                       \
    explicit Class(const XmlUtils::CXmlNode& node)                                                           \
    {                                                                                                        \
        this->FromXML(node);                                                                                 \
    }                                                                                                        \
    explicit Class(XmlUtils::CXmlLiteReader& reader)                                                         \
    {                                                                                                        \
        this->FromXML(reader);                                                                               \
    }

namespace Word {

// One optional "w:val" of value class V.
template <class V> class CValAttribute : public CAttributeSet<CValAttribute<V>>
{
    // True for D, CValAttribute itself or a class adding nothing to it, when
    // V keeps one shared object per value.
    template <class D, class = void> struct SharesObjects : std::false_type
    {
    };
    template <class D>
    struct SharesObjects<D, std::enable_if_t<std::is_same<decltype(V::SharedValues()),
                                                          const SimpleTypes::CSharedValues<V>&>::value>>
        : std::bool_constant<std::is_base_of<CValAttribute, D>::value && sizeof(D) == sizeof(CValAttribute)>
    {
    };

public:
    using ValueType = V;
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CValAttribute)

    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::W, L"val", m_oVal); }

    // A class that holds nothing but a w:val of few values (an enumeration)
    // shares one object per value, and one without a value, between its
    // holders (NSCommon::nullable).
    template <class D, class = std::enable_if_t<SharesObjects<D>::value>>
    static const D* SharedValue(const D& value)
    {
        if (!value.m_oVal.IsInit())
            return &SharedObjects<D>()[0];
        const V* held = &*value.m_oVal;
        const auto& values = V::SharedValues();
        return values.Holds(held) ? &SharedObjects<D>()[values.IndexOf(held) + 1] : nullptr;
    }
    template <class D, class = std::enable_if_t<SharesObjects<D>::value>>
    static bool IsSharedValue(const D* p)
    {
        const D* objects = SharedObjects<D>();
        const std::less<const D*> less;
        return !less(p, objects) && less(p, objects + V::SharedValues().Count() + 1);
    }

    NSCommon::nullable<V> m_oVal;

private:
    template <class D> static const D* SharedObjects()
    {
        // Never destroyed: holders may outlive static destruction.
        static const D* const objects = [] {
            const auto& values = V::SharedValues();
            auto* made = new D[values.Count() + 1];
            for (std::size_t i = 0; i < values.Count(); ++i)
                made[i + 1].m_oVal = values.At(i);
            return made;
        }();
        return objects;
    }
};

// One "w:val" (or other name) that is always present. Some of these write
// their one attribute without the trailing blank.
template <class V, bool TrailingBlank>
class CRequiredVal : public CAttributeSet<CRequiredVal<V, TrailingBlank>, TrailingBlank>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CRequiredVal)

    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::W, L"val", m_oVal); }

    V m_oVal;
};

class CEm : public CValAttribute<SimpleTypes::CEm>
{
public:
    using CValAttribute::CValAttribute;
};
class CFFTextType : public CValAttribute<SimpleTypes::CFFTextType>
{
public:
    using CValAttribute::CValAttribute;
};
class CHighlight : public CValAttribute<SimpleTypes::CHighlightColor>
{
public:
    using CValAttribute::CValAttribute;
};
class CTextEffect : public CValAttribute<SimpleTypes::CTextEffect>
{
public:
    using CValAttribute::CValAttribute;
};
class CTextScale : public CValAttribute<SimpleTypes::CTextScale>
{
public:
    using CValAttribute::CValAttribute;
};
class CUnsignedDecimalNumber : public CValAttribute<SimpleTypes::CUnsignedDecimalNumber>
{
public:
    using CValAttribute::CValAttribute;
};
class CVerticalAlignRun : public CValAttribute<SimpleTypes::CVerticalAlignRun>
{
public:
    using CValAttribute::CValAttribute;
};
class CHpsMeasure : public CValAttribute<SimpleTypes::CHpsMeasure>
{
public:
    using CValAttribute::CValAttribute;
};
class CSignedHpsMeasure : public CValAttribute<SimpleTypes::CSignedHpsMeasure>
{
public:
    using CValAttribute::CValAttribute;
};
class CSignedTwipsMeasure : public CValAttribute<SimpleTypes::CSignedTwipsMeasure>
{
public:
    using CValAttribute::CValAttribute;
};
class CLang : public CValAttribute<SimpleTypes::CLang>
{
public:
    using CValAttribute::CValAttribute;
};
class CFFName : public CValAttribute<SimpleTypes::CFFName>
{
public:
    using CValAttribute::CValAttribute;
};
class CMacroName : public CValAttribute<SimpleTypes::CMacroName>
{
public:
    using CValAttribute::CValAttribute;
};
class CString_ : public CValAttribute<std::wstring>
{
public:
    using CValAttribute::CValAttribute;
};

// An on/off child (w:b, w:titlePg, ...): present without w:val means the
// default, true for the instance in use; w:val is always written.
template <SimpleTypes::EOnOff DefValue>
class COnOff2T : public CRequiredVal<SimpleTypes::COnOff<DefValue>, true>
{
public:
    using CRequiredVal<SimpleTypes::COnOff<DefValue>, true>::CRequiredVal;

    // The value is all it holds, so holders of one value share one object
    // (NSCommon::nullable): formatting is mostly on/off children.
    static const COnOff2T* SharedValue(const COnOff2T& value)
    {
        return &Shared()[value.m_oVal.ToBool() ? 1 : 0];
    }
    static bool IsSharedValue(const COnOff2T* p) { return p == &Shared()[0] || p == &Shared()[1]; }

private:
    static const COnOff2T* Shared()
    {
        // Never destroyed: holders may outlive static destruction.
        static const COnOff2T* const values = [] {
            auto* made = new COnOff2T[2];
            made[0].m_oVal.SetValue(SimpleTypes::onoffFalse);
            made[1].m_oVal.SetValue(SimpleTypes::onoffTrue);
            return made;
        }();
        return values;
    }
};
using COnOff2 = COnOff2T<SimpleTypes::onoffTrue>;

class CCalendarType : public CRequiredVal<SimpleTypes::CCalendarType, false>
{
public:
    using CRequiredVal::CRequiredVal;
};
class CSdtDateMappingType : public CRequiredVal<SimpleTypes::CSdtDateMappingType, false>
{
public:
    using CRequiredVal::CRequiredVal;
};
class CLock : public CRequiredVal<SimpleTypes::CLock, false>
{
public:
    using CRequiredVal::CRequiredVal;
};

class CSdtText : public CAttributeSet<CSdtText, false>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CSdtText)
    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::W, L"multiLine", m_oMultiLine); }

    SimpleTypes::COnOff<> m_oMultiLine;
};

class CBorder : public CAttributeSet<CBorder>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CBorder)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"color", m_oColor);
        f(OOX::ENamespace::W, L"frame", m_oFrame);
        f(OOX::ENamespace::W, L"shadow", m_oShadow);
        f(OOX::ENamespace::W, L"space", m_oSpace);
        f(OOX::ENamespace::W, L"sz", m_oSz);
        f(OOX::ENamespace::W, L"themeColor", m_oThemeColor);
        f(OOX::ENamespace::W, L"themeShade", m_oThemeShade);
        f(OOX::ENamespace::W, L"themeTint", m_oThemeTint);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oColor;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFrame;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oShadow;
    NSCommon::nullable<SimpleTypes::CPointMeasure> m_oSpace;
    NSCommon::nullable<SimpleTypes::CEighthPointMeasure> m_oSz;
    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeTint;
    NSCommon::nullable<SimpleTypes::CBorder> m_oVal;
};

class CColor : public CAttributeSet<CColor>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CColor)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"themeColor", m_oThemeColor);
        f(OOX::ENamespace::W, L"themeShade", m_oThemeShade);
        f(OOX::ENamespace::W, L"themeTint", m_oThemeTint);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeTint;
    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oVal;
};

class CShading : public CAttributeSet<CShading>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CShading)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"color", m_oColor);
        f(OOX::ENamespace::W, L"fill", m_oFill);
        f(OOX::ENamespace::W, L"themeColor", m_oThemeColor);
        f(OOX::ENamespace::W, L"themeFill", m_oThemeFill);
        f(OOX::ENamespace::W, L"themeFillShade", m_oThemeFillShade);
        f(OOX::ENamespace::W, L"themeFillTint", m_oThemeFillTint);
        f(OOX::ENamespace::W, L"themeShade", m_oThemeShade);
        f(OOX::ENamespace::W, L"themeTint", m_oThemeTint);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oColor;
    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oFill;
    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeFill;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeFillShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeFillTint;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeTint;
    NSCommon::nullable<SimpleTypes::CShd> m_oVal;
};

class CUnderline : public CAttributeSet<CUnderline>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CUnderline)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"color", m_oColor);
        f(OOX::ENamespace::W, L"themeColor", m_oThemeColor);
        f(OOX::ENamespace::W, L"themeShade", m_oThemeShade);
        f(OOX::ENamespace::W, L"themeTint", m_oThemeTint);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oColor;
    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeTint;
    NSCommon::nullable<SimpleTypes::CUnderline> m_oVal;
};

class CFonts : public CAttributeSet<CFonts>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CFonts)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"ascii", m_sAscii);
        f(OOX::ENamespace::W, L"asciiTheme", m_oAsciiTheme);
        f(OOX::ENamespace::W, L"cs", m_sCs);
        f(OOX::ENamespace::W, L"cstheme", m_oCsTheme);
        f(OOX::ENamespace::W, L"eastAsia", m_sEastAsia);
        f(OOX::ENamespace::W, L"eastAsiaTheme", m_oEastAsiaTheme);
        f(OOX::ENamespace::W, L"hAnsi", m_sHAnsi);
        f(OOX::ENamespace::W, L"hAnsiTheme", m_oHAnsiTheme);
        f(OOX::ENamespace::W, L"hint", m_oHint);
    }

    NSCommon::nullable_string m_sAscii;
    NSCommon::nullable<SimpleTypes::CTheme> m_oAsciiTheme;
    NSCommon::nullable_string m_sCs;
    NSCommon::nullable<SimpleTypes::CTheme> m_oCsTheme;
    NSCommon::nullable_string m_sEastAsia;
    NSCommon::nullable<SimpleTypes::CTheme> m_oEastAsiaTheme;
    NSCommon::nullable_string m_sHAnsi;
    NSCommon::nullable<SimpleTypes::CTheme> m_oHAnsiTheme;
    NSCommon::nullable<SimpleTypes::CHint> m_oHint;
};

class CEastAsianLayout : public CAttributeSet<CEastAsianLayout>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CEastAsianLayout)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"combine", m_oCombine);
        f(OOX::ENamespace::W, L"combineBrackets", m_oCombineBrackets);
        f(OOX::ENamespace::W, L"id", m_oID);
        f(OOX::ENamespace::W, L"vert", m_oVert);
        f(OOX::ENamespace::W, L"vertCompress", m_oVertCompress);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oCombine;
    NSCommon::nullable<SimpleTypes::CCombineBrackets> m_oCombineBrackets;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oID;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oVert;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oVertCompress;
};

class CLanguage : public CAttributeSet<CLanguage>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CLanguage)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"bidi", m_oBidi);
        f(OOX::ENamespace::W, L"eastAsia", m_oEastAsia);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CLang> m_oBidi;
    NSCommon::nullable<SimpleTypes::CLang> m_oEastAsia;
    NSCommon::nullable<SimpleTypes::CLang> m_oVal;
};

class CFitText : public CAttributeSet<CFitText>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CFitText)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"id", m_oID);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oID;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oVal;
};

// Help and status texts of a form field: w:val is written before w:type.
template <class V> class CFFInfoText : public CAttributeSet<CFFInfoText<V>>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CFFInfoText)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"val", m_oVal);
        f(OOX::ENamespace::W, L"type", m_oType);
    }

    NSCommon::nullable<SimpleTypes::CInfoTextType> m_oType;
    NSCommon::nullable<V> m_oVal;
};
class CFFHelpText : public CFFInfoText<SimpleTypes::CFFHelpTextVal>
{
public:
    using CFFInfoText::CFFInfoText;
};
class CFFStatusText : public CFFInfoText<SimpleTypes::CFFStatusTextVal>
{
public:
    using CFFInfoText::CFFInfoText;
};

class CDataBinding : public CAttributeSet<CDataBinding>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CDataBinding)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"prefixMappings", m_sPrefixMappings);
        f(OOX::ENamespace::W, L"storeItemID", m_sStoreItemID);
        f(OOX::ENamespace::W, L"xpath", m_sXPath);
    }

    NSCommon::nullable_string m_sPrefixMappings;
    NSCommon::nullable_string m_sStoreItemID;
    NSCommon::nullable_string m_sXPath;
};

class CSdtListItem : public CAttributeSet<CSdtListItem>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CSdtListItem)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"displayText", m_sDisplayText);
        f(OOX::ENamespace::W, L"value", m_sValue);
    }

    NSCommon::nullable_string m_sDisplayText;
    NSCommon::nullable_string m_sValue;
};

// The attributes every revision mark carries.
class CTrackChange : public CAttributeSet<CTrackChange>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTrackChange)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"author", m_sAuthor);
        f(OOX::ENamespace::W, L"date", m_oDate);
        f(OOX::ENamespace::W, L"id", m_oId);
        f(OOX::ENamespace::None, L"qxuserid", m_sUserId);
    }

    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sUserId;
};

} // namespace Word

namespace Drawing {

class CPoint2D : public CAttributeSet<CPoint2D>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPoint2D)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::None, L"x", m_oX);
        f(OOX::ENamespace::None, L"y", m_oY);
    }

    SimpleTypes::CCoordinate m_oX;
    SimpleTypes::CCoordinate m_oY;
};

class CPositiveSize2D : public CAttributeSet<CPositiveSize2D>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPositiveSize2D)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::None, L"cx", m_oCx);
        f(OOX::ENamespace::None, L"cy", m_oCy);
    }

    SimpleTypes::CPositiveCoordinate<0> m_oCx;
    SimpleTypes::CPositiveCoordinate<0> m_oCy;
};

} // namespace Drawing
} // namespace ComplexTypes
