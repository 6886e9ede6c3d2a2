// Fuzz entry of the parameters file: any bytes either load or are refused,
// and what loads gives a direction and an options text that is well-formed
// XML. Nothing here touches a file named by the input.
#include "converter/ConversionDirection.h"
#include "converter/ConversionParams.h"

#include "common/XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NSConverter::CConversionParams params;
    if (!params.FromXmlText(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;

    const int32_t from = params.m_nFormatFrom.value_or(0);
    const int32_t to = params.m_nFormatTo.value_or(0);
    NSConverter::DirectionFromFormats(params, from, to);
    NSConverter::ResolveOutputFormat(params);

    XmlUtils::CXmlNode options;
    if (!options.FromXmlString(params.GetXmlOptions()))
        std::abort();
    if (params.m_oMailMergeSend)
        params.m_oMailMergeSend->SetField(L"to", params.GetPassword());
    return 0;
}
