// Superimposed: the window with the octahedron drawn and the cube drawn over it. The cube is the
// model, and a command that redraws leaves only the cube, so the picture shows whether a command
// redrew.
#pragma once

#include "window/FormFixture.h"

#include <QImage>
#include <QStringList>
#include <QTest>

struct Superimposed {
    Superimposed() {
        fixture.openFile(examplePath("octahedron.asc"));
        fixture.openFile(examplePath("cube.asc"));
        QCOMPARE(fixture.messages, QStringList());
        fixture.messages.clear();
        loaded = fixture.points();
        picture = fixture.picture();
    }

    // Neither the model nor the picture changed since both files were opened.
    bool unchanged() const {
        return sameBits(fixture.points(), loaded) && fixture.picture() == picture;
    }

    FormFixture fixture;
    Points loaded;
    QImage picture;
};
