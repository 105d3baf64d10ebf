/*
 * Command line tool that builds the asset pack from a source folder. buildPack turns manifests,
 * text tables and web files into a list of jobs, and a Workshop runs those that are out of date.
 * English versions are made beside the normal ones in a folder of their own, and a second run
 * collects them into one archive. Errors from any stage arrive in main as exceptions and become
 * the exit code.
 */
#include "StandIn/Assets/Audio/Synthesizer.h"
#include "StandIn/Assets/Builder/Archive.h"
#include "StandIn/Assets/Builder/Manifest.h"
#include "StandIn/Assets/Builder/Sheet.h"
#include "StandIn/Assets/Builder/TextTables.h"
#include "StandIn/Assets/Builder/Workshop.h"
#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>
#include <iostream>

namespace fs = std::filesystem;

namespace pack {
namespace {

/// Where the English pictures wait to be archived.
const std::string ENGLISH = ".english/";

// The content is its own recipe, so the file is written again when a byte of it changes.
Job fixedJob(const std::string& output, const std::string& content)
{
    return {{output}, content, {}, [content] { return std::vector{content}; }};
}

Job pictureJob(const std::string& root, const Asset& picture)
{
    // The picture is captured by value, because the job runs after the caller's copy may be gone.
    return {{root + picture.name}, picture.recipe(), {}, [picture] {
                const Image image = paint(picture);
                return std::vector{picture.name.ends_with(".jpg") ? encodeJpeg(image) : encodePng(image)};
            }};
}

// Painting each frame is a preparation of its own, so the frames of one sheet can be painted in
// parallel before they are packed.
Job sheetJob(const std::string& root, const std::string& name, const std::vector<Asset>& pictures)
{
    const std::string stem = root + "images/" + name + "/" + name;
    Job job{{stem + ".png", stem + ".plist"}};
    // The vector has its full size from the start, so references to its elements stay valid and
    // each task writes only its own. The preparations hold plain references; the pointer kept by
    // job.make is what keeps the frames alive.
    const auto frames = std::make_shared<std::vector<Frame>>(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The recipes of all frames are joined, so a change in one of them remakes the sheet.
        job.recipe += pictures[i].recipe();
        job.preparations.emplace_back([&frame = (*frames)[i], picture = pictures[i]] {
            frame = {picture.name, picture.width, picture.height, trimMargins(paint(picture))};
        });
    }
    job.make = [name, frames] {
        const Sheet sheet = packSheet(name, *frames);
        return std::vector{encodePng(sheet.texture), sheet.propertyList};
    };
    return job;
}

std::vector<Job> manifestJobs(const Manifest& manifest)
{
    std::vector<Job> jobs;
    for (const auto& [name, pictures] : manifest.sheets) {
        jobs.push_back(sheetJob("", name, pictures));
        // One localized picture is enough for a full English sheet, which then holds the other
        // pictures too.
        if (std::ranges::any_of(pictures, &Asset::isLocalized)) {
            std::vector<Asset> english(pictures.size());
            std::ranges::transform(pictures, english.begin(), &Asset::inEnglish);
            jobs.push_back(sheetJob(ENGLISH, name, english));
        }
    }
    for (const Asset& sound : manifest.sounds)
        jobs.push_back({{sound.name}, sound.recipe(), {}, [sound] { return std::vector{synthesizeMp3(sound)}; }});
    for (const Asset& picture : manifest.pictures) {
        jobs.push_back(pictureJob("", picture));
        // Pictures outside "images/" get no English version, as the archive is built from that
        // folder.
        if (picture.isLocalized() && picture.name.starts_with("images/"))
            jobs.push_back(pictureJob(ENGLISH, picture.inEnglish()));
    }
    return jobs;
}

// Gathers the outputs of the English jobs. Their joined recipes form the archive's own, so it is
// made again when one of them changes.
Job archiveJob(const fs::path& folder, const std::vector<Job>& jobs)
{
    Job archive{{"web/game_resources/velmorant_en_images.zip"}};
    std::vector<fs::path> files;
    for (const Job& job : jobs) {
        if (!job.outputs[0].starts_with(ENGLISH))
            continue;
        archive.recipe += job.recipe;
        for (const std::string& output : job.outputs)
            files.push_back(folder / output);
    }
    archive.make = [=] { return std::vector{buildEnglishArchive(folder / ENGLISH / "images", files)}; };
    return archive;
}

size_t buildPack(const fs::path& sources, const fs::path& folder)
{
    // The sources are read before the Workshop exists, so a mistake in a manifest or text table
    // stops the build before the pack is touched.
    std::vector<Job> jobs = manifestJobs(readManifests(sources / "Manifests"));
    // The database is built in memory each time, and its bytes decide whether the file is written.
    jobs.push_back(fixedJob("images/db/velm_localization_1.3.sqlite", buildLocalizationDatabase(sources / "Texts")));
    jobs.push_back(fixedJob("font/08SeoulNamsanB.ttf", readFile(gameFontFile())));
    for (const fs::path& file : filesIn(sources / "Web"))
        jobs.push_back(fixedJob("web/" + file.lexically_relative(sources / "Web").string(), readFile(file)));

    Workshop workshop(folder);
    workshop.run(jobs);
    // A separate run, because the archive reads files that the first one writes; jobs within one
    // run have no order among them.
    workshop.run({archiveJob(folder, jobs)});
    return workshop.finish();
}

} // namespace
} // namespace pack

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: velmorant-pack SOURCE_FOLDER PACK_FOLDER\n";
        return 2;
    }
    try {
        // Prints nothing if the pack was already up to date.
        if (const size_t made = pack::buildPack(argv[1], argv[2]))
            std::cout << "Asset pack: files made: " << made << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
