#pragma once
// Progress of a plain-text conversion, from 0 to 1,000,000, reported to an
// event receiver that may ask the work to stop.
#include <cstdint>

namespace TxtXml {

inline constexpr int32_t kProgressStart = 0;
inline constexpr int32_t kProgressEnd = 1000000;

class ITxtXmlEvent
{
public:
    virtual ~ITxtXmlEvent() = default;
    // Reports a new progress value; true asks the caller to stop.
    virtual bool OnProgress(int32_t id, int32_t value) = 0;
    virtual int32_t GetProgress() = 0;
    virtual void AddProgress(int32_t delta) = 0;
};

// The receiver of the converter itself: it keeps the value and never asks
// to stop. Values stay within 0 to 1,000,000, so adding steps cannot
// overflow.
class CTxtProgress : public ITxtXmlEvent
{
public:
    bool OnProgress(int32_t /*id*/, int32_t value) override
    {
        m_progress = Clamp(value);
        return false;
    }
    int32_t GetProgress() override { return m_progress; }
    void AddProgress(int32_t delta) override { m_progress = Clamp(static_cast<int64_t>(m_progress) + delta); }

private:
    static int32_t Clamp(int64_t value)
    {
        return static_cast<int32_t>(value < kProgressStart ? kProgressStart
                                    : value > kProgressEnd ? kProgressEnd
                                                           : value);
    }

    int32_t m_progress = 0;
};

} // namespace TxtXml
