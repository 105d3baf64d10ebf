/*
 * Builds animations from numbered pictures, taken either from the frame cache or from JPEG files.
 * Both ways number from 1 and skip a picture that cannot be had, so the result may be shorter than
 * the count.
 */
#include "Data/Animations.h"

std::string numberedFrame(std::string_view prefix, int number, std::string_view extension)
{
    std::string digits = std::to_string(number);
    // The zero goes before the last digit, not at the front, so that a minus sign stays first: 7
    // becomes 07 and -3 becomes -03.
    if (number > -10 && number < 10)
        digits.insert(digits.size() - 1, "0");
    return std::string(prefix).append(digits).append(extension);
}

engine::Animation numberedAnimation(std::string_view prefix, int count, double delay, std::string_view extension)
{
    engine::Animation animation{.delay = delay};
    for (int number = 1; number <= count; ++number) {
        // The cache is searched now, not while playing, so the frames must be loaded before this
        // call.
        if (const auto frame = engine::frames().find(numberedFrame(prefix, number, extension)))
            animation.frames.push_back(*frame);
    }
    return animation;
}

engine::Action animateFrames(std::string_view prefix, int count, double delay, std::string_view extension)
{
    return engine::actions::animate(numberedAnimation(prefix, count, delay, extension));
}

engine::Action animateFiles(std::string_view prefix, int count, double delay)
{
    using engine::Decoding;
    engine::Animation animation{.delay = delay};
    for (int number = 1; number <= count; ++number) {
        // Decoding two dozen pictures at once would hold up the screen that opens with the first.
        const Decoding decoding = number == 1 ? Decoding::Ahead : Decoding::WhenDrawn;
        // A file that gives no frame is left out, and the numbers after it are still tried.
        if (const auto frame = engine::Frame::fromFile(numberedFrame(prefix, number, ".jpg"), decoding))
            animation.frames.push_back(*frame);
    }
    return engine::actions::animate(animation);
}
